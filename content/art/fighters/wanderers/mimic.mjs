import {
    GOLD,
    INK,
    IRON,
    at,
    band,
    disc,
    dot,
    eye,
    facet,
    fangs,
    flat,
    glow,
    leg,
    line,
    part,
    shape,
    tube,
    weave,
} from '../kit/index.mjs';
import { rim } from './shared.mjs';

const oak = '#8A5630';
const mimicLeg = (name, x, reach) =>
    leg(name, `${x},64,24 ${x + reach},70,17 ${x + reach * 1.2},20,12`, { colour: '#6A3458', foot: 'talon' });

export const mimic = {
    id: 401,
    names: ['宝箱怪', 'Mimic'],
    rim,
    motion: 'beast',
    scale: 1.2,
    light: '#FFE040',
    parts: [
        mimicLeg('offLeg', 70, 52),
        mimicLeg('offHind', -50, -30),
        part(
            'maw<trunk',
            [-90, 140],
            flat('-96,140! 60,250! 50,190 92,136!', '#3A0C20'),
            glow(10, 160, 80, '#FF5070', 0.5),
            [
                [-30, 146],
                [-12, 152],
                [8, 146],
                [-48, 142],
            ].map(([x, y]) => disc(x, y, 10, ['#FFF0B0', GOLD])),
        ),
        part(
            'head<trunk',
            [-98, 140],
            at(
                [-98, 140, 34],
                fangs('40,2 198,2', 7, -36),
                shape(
                    '0,0! 4,44 50,72 150,72 196,44 200,0!',
                    oak,
                    weave('grain'),
                    band('0,7 200,7', GOLD, 11),
                    band('34,0 38,72|166,0 162,72', IRON, 15),
                ),
                eye(84, 40, 15, '#FFE040', -34),
                eye(130, 38, 11, '#FFE040', -10),
                eye(108, 60, 6, '#FFE040'),
            ),
        ),
        part(
            'trunk',
            [0, 60],
            fangs('-50,138 100,138', 7, 32),
            facet(
                '-100,142 102,142 92,40 -90,40',
                oak,
                weave('grain'),
                line('-96,106 98,106|-94,74 96,74'),
                band('-66,142 -60,40|68,142 62,40', IRON, 15),
                band('-102,135 104,135|-92,46 94,46', GOLD, 10),
                [70, 104].map((y) => [dot(-63, y, 3, GOLD), dot(65, y, 3, GOLD)]),
            ),
            shape('-18,128! 22,128! 22,96 2,80! -18,96', GOLD, dot(2, 110, 6), flat('0,108! 4,108! 7,92! -3,92!', INK)),
        ),
        part(
            'jaw<trunk',
            [20, 152],
            tube(
                '10,156,22 70,176,28 124,158,26 140,112,20 166,92,12 186,108,2',
                '#E06078',
                line('30,164 76,178 122,156 138,114', '#8A2444', 3),
            ),
        ),
        mimicLeg('leg', 44, 40),
        mimicLeg('hind', -72, -50),
    ],
};
