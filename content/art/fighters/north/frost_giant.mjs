import {
    GOLD,
    INK,
    IRON,
    arm,
    at,
    axeBit,
    chest,
    face,
    facet,
    flat,
    gem,
    glow,
    leg,
    line,
    part,
    shaft,
    shape,
    skull,
    tube,
    vein,
    weave,
} from '../kit/index.mjs';
import { FROST, ICE, rim, shard } from './shared.mjs';

const giantSkin = '#6E9EC8';
const giantLeg = { colour: '#3A4460', lower: '#8A8C98', cuff: '#4A3830' };

export const frost_giant = {
    id: 108,
    names: ['霜巨人', 'Frost Giant'],
    rim,
    motion: 'brute',
    scale: 1.14,
    light: FROST,
    parts: [
        arm('far', '54,272,48 92,216,36 122,172,30', {
            colour: giantSkin,
            cuff: IRON,
            upperMarks: [shard(64, 286, -28, 0.7)],
        }),
        leg('offLeg', '22,160,58 60,98,42 56,26,34', giantLeg),
        leg('leg', '-26,160,62 -44,92,44 -76,26,35', giantLeg),
        part(
            'trunk',
            [0, 168],
            at([0, -8, 0, 1.6, 1.04], chest(giantSkin, vein('-14,240 -14,204|-14,232 -4,224! -14,214', FROST, 2.4))),
            shape('-54,180 54,180 66,112~ 4,92~ -68,112', '#D8DCE0', weave('fur')),
            tube('-52,178,24 0,172,24 52,178,24', '#4A3830', weave('meander', GOLD, 0.6)),
            at([14, 150, 0, 0.56], skull(FROST).slice(1)),
        ),
        part(
            'head<trunk',
            [20, 296],
            at(
                [22, 290, -4, 1.06],
                shape('0,70 -30,62~ -54,6~ -12,0', ['#FFFFFF', '#9DB8D4']),
                face(giantSkin, '#E8FFFF'),
                facet(
                    '-14,36 0,24 22,25 40,24 48,-6 40,-40 33,-22 24,-76 14,-30 4,-54 -4,-16 -14,-28 -20,8',
                    ICE,
                    line('22,8 24,-56|4,10 4,-36|38,8 40,-24', '#3E78B4', 2.4),
                    flat('14,17 26,20 36,16 26,9', INK),
                ),
                shard(-16, 58, 26, 0.55),
                shard(30, 60, -20, 0.5),
                shard(-2, 62, 10, 0.72),
                shard(15, 62, -5, 0.9),
                tube('-25,54,10 6,59,10 37,56,10', IRON),
                gem(20, 58, 4, FROST),
            ),
        ),
        arm('near', '-50,268,56 -92,208,40 -52,164,32', {
            colour: giantSkin,
            cuff: IRON,
            upperMarks: [
                shard(-76, 284, 52, 0.8),
                shard(-58, 294, 24, 1.05),
                shard(-38, 296, 2, 0.6),
                shape('-90,262~ -66,302 -24,302 -16,268~ -54,250~', '#D8DCE0', weave('fur')),
            ],
            holds: at(
                [0, 0, -8],
                shaft(-50, 214, '#4A3830', 13),
                at([176, 0, 0, 1.25], axeBit('#9CD8F4', line('0,-10 -6,-34! 8,-50', '#FFFFFF', 2.4))),
                shard(176, 6, 0, 0.7),
                shaft(160, 192, IRON, 19),
                glow(180, -50, 80, FROST, 0.35),
            ),
        }),
    ],
};
