import {
    BONE,
    INK,
    IRON,
    STEEL,
    arm,
    at,
    band,
    chain,
    chest,
    eye,
    facet,
    flame,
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
import { BLOOD, rim } from './shared.mjs';

const pallor = '#D0A890';
const barefoot = { colour: pallor, foot: 'bare' };

export const flagellant = {
    id: 302,
    names: ['苦鞭者', 'Flagellant'],
    rim,
    motion: 'warrior',
    light: '#FF5A48',
    parts: [
        arm('far', '26,268,20 58,226,16 92,246,13', {
            colour: pallor,
            cuff: IRON,
            holdsOver: true,
            holds: [
                tube('8,12,13 8,50,12', BONE, line('3,50 3,32|12,50 12,40', '#FFFFFF', 3)),
                at([8, 58, 0, 0.36], flame('#FFB040')),
                chain([-8, -10], [-2, -76], 8),
            ],
        }),
        leg('offLeg', '12,172,32 48,100,22 42,22,16', barefoot),
        leg('leg', '-12,172,34 -22,96,23 -58,22,16', { ...barefoot, cuff: IRON }),
        part(
            'skirt<trunk',
            [0, 186],
            shape(
                '-30,190 30,190 52,130 58,84~ -4,70~ -62,80 -44,140',
                '#8A2830',
                weave('quilt', INK, 0.2, 0.5),
                line('-14,170 -24,120 -30,84|16,170 22,120 26,84'),
            ),
            tube('14,184,6 22,150,5 16,116,6', '#C8B080'),
        ),
        part(
            'trunk',
            [0, 182],
            at(
                [-10, 0, -4, 0.86, 0.98],
                chest(pallor, line('-24,270 10,226|-28,246 0,210|2,282 36,240|-10,234 30,214', BLOOD, 3.4)),
            ),
            tube('-28,186,9 0,180,9 32,184,9', '#C8B080', weave('quilt', INK, 0.6, 0.5)),
        ),
        part(
            'head<trunk',
            [12, 292],
            at(
                [12, 290, -7],
                shape(
                    '-38,-14^ -22,10! -28,50 -22,80 -44,96! -6,94 28,82 40,48 34,10! 42,-18^ 6,-22^',
                    ['#A88C64', '#54402E'],
                    weave('quilt', INK, 0.2, 0.5),
                    band('-24,10 6,4 36,10', '#C8B080', 4),
                    line('12,22 34,22|16,27 16,17|23,27 23,17|30,27 30,17', INK, 2, 1),
                    line('12,34 10,14|33,34 35,24', BLOOD, 3),
                    flat('2,48 22,44 20,32 4,34', INK),
                    flat('28,44 38,47 38,34 29,33', INK),
                ),
                eye(12, 40, 6, '#FFD890', 8),
                eye(33, 40, 3.4, '#FFD890', -8),
                repeat(7, (i, t) =>
                    at([-24 + 56 * t, 66 + (i % 2) * 3, i % 2 ? 200 : -14], shape('-3,0! 0,15! 3,0!', '#4A3830')),
                ),
                tube('-26,64,6 -6,70,6 14,63,6 32,68,6', '#4A3830'),
            ),
        ),
        arm('near', '-18,270,24 -52,226,18 -22,192,14', {
            colour: pallor,
            cuff: IRON,
            holds: [
                at([0, 0, 10], shaft(-16, 60, '#3A2A26', 9)),
                [
                    '60,10,4 110,20,4 150,-14,3 160,-70,3',
                    '60,10,4 100,0,4 120,-44,3 116,-96,3',
                    '60,10,4 82,-14,4 84,-56,3 72,-90,3',
                ].map((cord) => tube(cord, '#7A3428')),
                [
                    [160, -72],
                    [116, -98],
                    [72, -92],
                ].map((end) => at(end, facet('0,13 4,4 13,0 4,-4 0,-13 -4,-4 -13,0 -4,4', STEEL))),
            ],
        }),
    ],
};
