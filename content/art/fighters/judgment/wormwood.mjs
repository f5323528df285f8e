import {
    INK,
    at,
    disc,
    dot,
    eye,
    facet,
    fangs,
    flame,
    flat,
    glow,
    line,
    part,
    repeat,
    shape,
    tube,
    vein,
    weave,
} from '../kit/index.mjs';

const BITTER = '#A8F070';

export const wormwood = {
    id: 306,
    names: ['苦艾星', 'Wormwood'],
    rim: '#E8FFC0',
    motion: 'spirit',
    light: BITTER,
    skeletal: true,
    parts: [
        part(
            'mane<trunk',
            [0, 230],
            at([-20, 250, 44, 2.7], flame('#48A860', BITTER)),
            at([-50, 200, 78, 1.7], flame('#48A860', BITTER)),
        ),
        part(
            'wheel<trunk',
            [0, 220],
            at(
                [0, 220],
                repeat(14, (i) =>
                    at(
                        [0, 0, (i * 360) / 14],
                        facet(
                            `70,20 ${i % 2 ? 122 : 158},0 70,-20`,
                            i % 2 ? '#4A6A48' : ['#F0FFC0', '#7AA848'],
                            flat('60,0! 170,0! 60,-30!', INK, 0.25),
                        ),
                    ),
                ),
            ),
        ),
        part(
            'skirt<trunk',
            [0, 150],
            [
                [-34, 76],
                [4, 44],
                [38, 88],
            ].map(([x, y]) => [
                tube(`${x},150,12 ${x + 2},${y + 30},4 ${x},${y},11`, [BITTER, '#48A860']),
                glow(x, y, 26, BITTER),
            ]),
        ),
        part(
            'trunk',
            [0, 220],
            disc(
                0,
                220,
                88,
                '#44504A',
                weave('stone', INK, 0.6, 1.2),
                [
                    [-52, 256, 13],
                    [-60, 200, 9],
                    [-20, 288, 8],
                ].map(([x, y, r]) => dot(x, y, r, INK, 0.35)),
                vein('-84,230 -56,226! -44,206! -52,170|-10,306 0,280! -12,266|60,286 48,268', BITTER, 2.6),
            ),
        ),
        part(
            'head<trunk',
            [10, 220],
            line('-26,256 0,252 22,236|42,236 58,250 76,252', INK, 8, 1),
            eye(0, 234, 17, BITTER, -16),
            eye(58, 234, 12, BITTER, 16),
            line('-4,220 -8,190 -4,160|62,222 64,200 60,180', BITTER, 4),
            line('32,232 42,206! 30,202', INK, 3.4),
            shape('2,168! 14,188 32,192 50,186 56,168! 32,172', ['#F0FFC0', BITTER]),
            fangs('10,188 52,188', 5, -12, '#44504A'),
            glow(30, 178, 44, BITTER, 0.5),
        ),
    ],
};
