import {
    BONE,
    GOLD,
    INK,
    arm,
    at,
    disc,
    dot,
    facet,
    fangs,
    flat,
    glow,
    leg,
    line,
    oval,
    part,
    shape,
    tube,
    weave,
} from '../kit/index.mjs';
import { BRONZE, rim } from './shared.mjs';

const cyclopsSkin = '#C8845C';
const sandals = { colour: cyclopsSkin, cuff: '#5E3D2E', foot: 'bare' };

export const cyclops = {
    id: 205,
    names: ['独眼巨人', 'Cyclops'],
    rim,
    motion: 'brute',
    scale: 1.06,
    light: '#FFB040',
    skeletal: true,
    parts: [
        arm('far', '50,272,46 92,218,36 118,170,30', { colour: cyclopsSkin }),
        leg('offLeg', '22,144,58 58,88,42 52,26,32', sandals),
        leg('leg', '-28,144,62 -42,82,44 -72,26,33', sandals),
        part(
            'trunk',
            [0, 150],
            shape(
                '-62,140 -70,210 -76,272 -30,308 40,304 74,262 76,216 86,176 60,134',
                cyclopsSkin,
                line('-20,250 10,236 34,248|38,248 56,238 72,248|44,176 48,170 52,176|0,214 40,208 74,216'),
                shape('-80,300 -30,312~ 20,220~ 70,150 -80,120', '#EAE0C8', weave('scales', '#8A7458', 0.5, 0.9)),
            ),
            shape('-68,156 70,152 70,100~ 0,80~ -76,100', '#DCD0B4', weave('scales', '#8A7458', 0.5, 0.9)),
            tube('-66,152,12 4,142,12 72,150,12', '#8A6A44', weave('quilt', INK, 0.6, 0.5)),
        ),
        part(
            'head<trunk',
            [22, 298],
            at(
                [26, 290, -4],
                tube('14,86,20 20,110,12 12,132,0', BONE),
                shape('-34,50 -18,86 20,94 48,72 54,34 50,2 14,-10 -24,8', cyclopsSkin),
                shape(
                    '-30,34 -8,22 20,26 54,24 56,-6~ 20,-26~ -24,0',
                    '#3A2628',
                    flat('6,16 28,19 48,15 44,2 12,2', '#6A1C28'),
                ),
                fangs('10,2 46,2', 4, 13),
                oval(-28, 46, 9, 13, cyclopsSkin),
                disc(-30, 28, 7, GOLD, dot(-30, 28, 3)),
                oval(
                    22,
                    54,
                    22,
                    16,
                    ['#FFFFFF', '#F0D8B0'],
                    dot(28, 53, 11, '#F08A20'),
                    dot(29, 53, 5),
                    dot(33, 57, 2.5, '#FFFFFF'),
                ),
                glow(28, 53, 40, '#FFB040', 0.45),
                tube('-6,72,7 22,65,12 50,72,6', '#3A2628'),
                shape('22,38 34,38 42,28 20,27', '#D8946C'),
            ),
        ),
        arm('near', '-48,270,56 -90,208,42 -54,160,33', {
            colour: cyclopsSkin,
            cuff: BRONZE,
            holds: at(
                [0, 0, -14],
                facet(
                    '-34,14 170,24 170,-24 -26,-18 -38,-6 -28,2',
                    '#E8E0D4',
                    line('-20,8 168,14|-20,0 168,0|-20,-9 168,-14', INK, 2.4, 0.4),
                ),
                facet('166,28 184,40 184,-40 166,-28', '#E8E0D4'),
                facet('184,46 206,46 206,-34 196,-46 184,-46', '#E8E0D4', weave('stone')),
            ),
        }),
    ],
};
