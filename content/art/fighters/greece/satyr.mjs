import {
    BONE,
    INK,
    WOOD,
    arm,
    at,
    band,
    chest,
    darker,
    disc,
    face,
    flat,
    leg,
    line,
    part,
    repeat,
    shaft,
    shape,
    tube,
    weave,
} from '../kit/index.mjs';
import { BRONZE, TAN, WINE, leaf, rim } from './shared.mjs';

const goatLeg = { colour: '#6A4430', foot: 'hoof', cover: weave('fur') };

export const satyr = {
    id: 201,
    names: ['萨堤尔', 'Satyr'],
    rim,
    motion: 'warrior',
    scale: 0.94,
    light: '#FFD84A',
    parts: [
        part('tail', [-30, 176], shape('-24,186 -50,200~ -74,214! -66,180~ -30,160', '#8A5E40')),
        arm('far', '26,272,22 62,240,18 88,272,14', {
            colour: TAN,
            holdsOver: false,
            holds: at(
                [8, 10, 14],
                repeat(6, (i) => tube(`${i * 9 - 20},22,9 ${i * 9 - 20},${-44 + i * 8},9`, '#E0C078')),
                band('-25,12 30,12', WINE, 5),
            ),
        }),
        leg('offLeg', '12,170,48 62,134,30 30,84,17 52,22,14', goatLeg),
        leg('leg', '-12,168,54 16,112,32 -38,74,18 -32,22,15', goatLeg),
        part(
            'trunk',
            [0, 180],
            at([0, 0, 0, 0.84, 1], chest(TAN, band('36,286 0,236 -34,206', '#3E6A3A', 5))),
            shape('-34,194~ 32,194 40,160~ -4,142~ -40,160', '#6A4430', weave('fur')),
            leaf(22, 268, 110),
            leaf(6, 244, -20),
            leaf(-10, 226, 120),
            [
                [-34, 196],
                [-44, 190],
                [-32, 184],
                [-42, 178],
                [-36, 168],
            ].map(([x, y]) => disc(x, y, 6, '#8A48A8')),
        ),
        part(
            'head<trunk',
            [6, 298],
            at(
                [6, 298, 4],
                tube('20,66,14 22,96,11 4,114,7 -14,112,0', darker(BONE, 0.45)),
                face(TAN, '#FFD84A', {
                    mouth: [flat('8,22! 22,17 35,19! 28,9 16,10', INK), flat('12,19! 33,18! 31,14 17,14', BONE)],
                }),
                shape('14,4 36,5 38,-12 30,-34! 20,-14', '#4A2C22'),
                shape('-20,20~ -32,54~ -6,80~ 34,66^ 10,58^ -6,40', '#4A2C22'),
                shape('-6,42 -26,48 -52,44! -30,28 -6,28', TAN, line('-10,35 -40,41')),
                tube(
                    '4,66,20 -10,98,19 -44,104,16 -62,78,12 -48,58,8 -34,68,0',
                    '#D8C090',
                    line('-8,76 12,84|-20,88 -10,110|-36,92 -40,116|-48,84 -66,96|-50,72 -70,66'),
                ),
                leaf(8, 62, 10),
                leaf(20, 62, -10),
            ),
        ),
        arm('near', '-24,272,25 -54,226,19 -26,190,15', {
            colour: TAN,
            cuff: BRONZE,
            holds: at(
                [0, 0, -10],
                shaft(-50, 130, WOOD, 7),
                line('20,5 36,-5 52,5 68,-5 84,5 100,-5', '#6C9A48', 4),
                leaf(112, 0, 130),
                leaf(112, 0, -130),
                shape('118,0 136,18 162,12 178,0! 162,-12 136,-18', '#B07838', weave('quilt', INK, 0.7, 0.6)),
            ),
        }),
    ],
};
