import { arm, at, eye, fangs, glow, leg, line, part, shape, tube, weave } from '../kit/index.mjs';

const gloom = '#30284C';
const MOON = '#E8D0FF';
const talons = [-16, 0, 16].map((turn) =>
    at([4, 0, turn - 24], tube('0,0,8 44,8,7 84,-4,4 104,-24,0', ['#FFFFFF', '#9080C8'])),
);

export const night_stalker = {
    id: 403,
    names: ['夜行者', 'Night Stalker'],
    rim: '#D8C0FF',
    motion: 'warrior',
    light: '#B898FF',
    parts: [
        part(
            'cloak<trunk',
            [0, 270],
            shape(
                '30,292 -30,300 -96,262~ -190,232~ -140,170~ -130,96~ -40,130',
                ['#4A3880', '#140E24'],
                weave('stars', MOON, 0.7),
                line('-30,270 -90,220 -140,200|-30,230 -70,170 -104,124'),
            ),
        ),
        arm('far', '46,256,20 92,226,14 134,240,12', { colour: gloom, holds: at([0, 0, 24, 0.85], talons) }),
        leg('offLeg', '0,168,34 62,134,20 30,76,13 56,22,12', { colour: gloom, foot: 'talon' }),
        leg('leg', '-20,166,38 8,108,21 -58,72,14 -54,22,12', { colour: gloom, foot: 'talon' }),
        part(
            'trunk',
            [-10, 172],
            shape(
                '-36,160 -30,220 -14,274 30,290 62,262 40,218 16,160',
                gloom,
                line('4,250 26,240 48,248|0,232 20,222 40,228|-4,214 12,205 30,210', '#9080C8', 3),
            ),
            shape('-42,180 22,176 26,140~ -46,124', '#4A3880'),
            shape('-30,270~ 10,306 56,290 66,258~ 14,246~', '#4A3880'),
        ),
        part(
            'head<trunk',
            [44, 284],
            at(
                [50, 274, -12],
                shape('-28,4 -34,46 -76,84! -14,84 26,76 50,46! 38,10 14,-8', '#4A3880', line('-54,76 -20,62 -14,20')),
                shape('44,48! 14,62 -4,38 6,6 28,-2 38,20', ['#120E16', '#120E16']),
                eye(14, 38, 8, MOON, -22),
                eye(35, 38, 5, MOON, 22),
                eye(25, 52, 4, MOON, 90),
                fangs('10,20 36,18', 5, -9, MOON),
                shape('-2,84! -12,104 0,124 20,126! 4,116 0,102 12,88!', ['#FFFFFF', MOON]),
                glow(2, 106, 40, MOON, 0.5),
            ),
        ),
        arm('near', '4,260,24 -34,214,16 8,184,13', { colour: gloom, cuff: '#9080C8', holds: talons }),
    ],
};
