import {
    BONE,
    GOLD,
    INK,
    STEEL,
    arm,
    at,
    band,
    chest,
    dot,
    face,
    horse,
    line,
    part,
    shaft,
    shape,
    tube,
    weave,
} from '../kit/index.mjs';
import { BRONZE, TAN, WINE, leaf, rim } from './shared.mjs';

const bay = '#8A5434';

export const centaur = {
    id: 206,
    names: ['半人马', 'Centaur'],
    rim,
    motion: 'archer',
    scale: 0.98,
    light: '#FFE890',
    parts: [
        horse({
            coat: bay,
            tail: shape(
                '-122,228 -166,226 -196,170~ -200,84! -166,116~ -150,180 -126,204',
                '#2E2024',
                line('-150,212 -176,170 -184,116', '#8A6A5A'),
            ),
            inside: [
                [-90, 214],
                [-70, 200],
                [-104, 196],
                [-56, 218],
                [-40, 202],
            ].map(([x, y]) => dot(x, y, 5, BONE, 0.6)),
        }),
        arm('far', '92,318,24 140,308,19 188,314,15', {
            colour: TAN,
            cuff: BRONZE,
            holds: [
                line('-22,112 -24,0 -22,-112', '#FFF6DC', 2),
                tube(
                    '-30,126,3 -20,108,7 12,60,10 4,0,12 12,-60,10 -20,-108,7 -30,-126,3',
                    '#E0C890',
                    band('-10,18 20,18|-10,-18 20,-18', WINE, 5),
                ),
            ],
        }),
        part(
            'trunk<mount',
            [66, 224],
            at(
                [22, 300, 28],
                [-8, 0, 8].map((x) => tube(`${x},40,3 ${x * 1.5},66,9 ${x * 1.6},80,1`, BONE)),
                tube('0,-40,24 0,42,28', '#5E3D2E', band('-20,30 20,30', GOLD, 5)),
            ),
            at([66, 44, 0, 0.94, 1], chest(TAN, band('-40,290 0,240 36,210', '#5E3D2E', 9))),
            shape('32,232 98,232 104,204~ 66,190~ 28,208', bay),
            tube('36,230,13 96,230,13', BRONZE, weave('meander', INK, 0.6, 0.8)),
        ),
        part(
            'head<trunk',
            [70, 342],
            at(
                [70, 340, 0, 0.92],
                shape('-10,70 -40,52~ -74,10~ -24,10', '#2E2024'),
                face(TAN, '#FFE890'),
                shape('-8,32 4,14 22,10 38,12 38,-10^ 18,-20^ -6,4', '#2E2024'),
                shape('-22,26 -30,58^ -4,80^ 34,66 10,58 -6,46', '#2E2024'),
                leaf(-22, 52, 40),
                leaf(-8, 58, 30, '#9CC060'),
                leaf(8, 62, 14),
                leaf(20, 62, 4, '#9CC060'),
            ),
        ),
        arm('near', '42,316,27 24,272,21 80,296,16', {
            colour: TAN,
            cuff: BRONZE,
            holds: at([0, 6, 6], shaft(-10, 140, BONE, 3), shape('136,8! 162,0! 136,-8!', STEEL)),
        }),
    ],
};
