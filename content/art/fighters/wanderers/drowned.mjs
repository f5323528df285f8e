import {
    INK,
    arm,
    at,
    bodice,
    chain,
    dot,
    face,
    flat,
    gem,
    glow,
    line,
    oval,
    part,
    shape,
    weave,
} from '../kit/index.mjs';

const drownedSkin = '#9CC8D0';
const WATER = ['#B8F0F0', '#2A6A94'];
const bubble = ([x, y, r]) => [dot(x, y, r, '#D8FFFF', 0.35), dot(x + r / 3, y + r / 3, r / 4, '#FFFFFF')];

export const drowned = {
    id: 404,
    names: ['溺泉之灵', 'Drowned Spirit'],
    rim: '#E0FFFF',
    motion: 'spirit',
    light: '#70E0FF',
    skeletal: true,
    parts: [
        part(
            'hair<head',
            [0, 346],
            shape(
                '30,372 -20,386 -70,366 -110,384 -150,360! -108,356 -84,330 -132,306 -146,270! -104,292 -66,282 -74,236! -30,270 0,300',
                ['#28586A', '#122434'],
                line('-20,366 -70,346 -116,368|-24,330 -70,310 -116,298', '#68B8B0', 2.4),
            ),
            [
                [-90, 412, 9],
                [-60, 404, 5],
                [70, 390, 7],
                [84, 414, 4],
            ].map(bubble),
        ),
        arm('far', '22,274,17 66,258,14 112,270,11', {
            colour: drownedSkin,
            hand: 'claw',
            lowerMarks: line('86,262 82,230 88,200', '#3E8A5A', 6),
        }),
        part(
            'tail<skirt',
            [-10, 110],
            glow(-20, 70, 90, '#70E0FF', 0.4),
            shape(
                '-50,130 30,124 20,76 -24,44 -80,44 -124,70! -104,30 -130,24! -90,18 -40,20! -70,70',
                WATER,
                line('0,100 -24,60 -80,34', '#FFFFFF', 3, 0.6),
            ),
        ),
        part(
            'skirt<trunk',
            [0, 190],
            shape(
                '-26,204 22,204 44,140 40,84~ -16,66~ -76,92 -48,150',
                ['#D8F0EC', '#4A8CA8'],
                line('-10,190 -26,130 -44,90|10,180 14,130 6,80', INK, 2.4, 0.35),
                line('26,190 34,150 26,110', '#3E8A5A', 6),
            ),
        ),
        part(
            'trunk',
            [0, 200],
            at(
                [0, 14, 0, 1, 0.96],
                bodice(
                    drownedSkin,
                    shape(
                        '-40,276^ 44,268 44,160 -40,160',
                        '#D8F0EC',
                        line('-10,250 -4,200|16,236 10,190', INK, 2, 0.3),
                    ),
                ),
            ),
            chain([-24, 214], [24, 200], 7, 6, '#6A6458', 6),
            chain([24, 196], [52, 130], 8, 0, '#6A6458', 6),
            oval(56, 112, 19, 22, '#5A6468', weave('stone')),
        ),
        part(
            'head<trunk',
            [6, 298],
            at(
                [6, 298, -12, 0.94],
                face(drownedSkin, '#C8FFFF', { soft: true, mouth: flat('19,19 28,20 29,5 21,4', '#122434') }),
                line('12,32 10,10|34,32 32,18', '#28586A', 3),
                shape(
                    '-18,-30! -30,50 -8,80 26,76 42,46 40,10! 30,52 22,58! 2,48 -4,10',
                    '#28586A',
                    line('12,70 -12,52 -16,0', '#68B8B0', 2),
                ),
                [-50, -10, 30, 70, 110].map((turn) =>
                    at([-12, 66, turn + 60], shape('0,0! 12,6 24,0! 12,-6', '#F8D8E8')),
                ),
                gem(-12, 66, 2.5, '#FFE070'),
            ),
        ),
        arm('near', '-16,274,19 4,228,15 54,222,11', { colour: drownedSkin, hand: 'claw', cuff: '#6A6458' }),
    ],
};
