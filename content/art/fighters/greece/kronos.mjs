import {
    GOLD,
    INK,
    arm,
    at,
    band,
    chest,
    face,
    facet,
    flat,
    gem,
    glow,
    leg,
    line,
    part,
    polar,
    repeat,
    scythe,
    shape,
    tube,
    vein,
    weave,
} from '../kit/index.mjs';
import { rim } from './shared.mjs';

const titanSkin = '#B8A088';
const NIGHT = ['#3C2C78', '#16102E'];
const SAND = '#FFD070';

export const kronos = {
    id: 209,
    names: ['克洛诺斯', 'Kronos'],
    rim,
    motion: 'brute',
    scale: 1.2,
    light: SAND,
    parts: [
        part(
            'wheel<trunk',
            [4, 322],
            at(
                [4, 322],
                glow(0, 0, 130, SAND, 0.55),
                [92, 70].map((r) => band(repeat(25, (i) => polar(i * 15, r)).join(' '), GOLD, r / 18)),
                repeat(12, (i) =>
                    at([0, 0, i * 30], band('72,0 90,0', GOLD, 3), shape(`94,6! ${i % 3 ? 108 : 122},0! 94,-6!`, GOLD)),
                ),
            ),
        ),
        part(
            'cloak<trunk',
            [-20, 286],
            shape(
                '0,300 -60,296 -104,220 -136,110 -186,26! -130,34 -104,8! -60,30 0,20',
                NIGHT,
                weave('stars', SAND, 0.9),
                line('-70,250 -100,130 -134,50|-50,180 -66,90 -84,30'),
                band('-188,32! -130,42 -103,18! -60,38', GOLD, 4),
            ),
        ),
        arm('far', '44,274,36 84,236,28 130,256,22', {
            colour: titanSkin,
            cuff: GOLD,
            holdsOver: true,
            holds: at(
                [16, 58],
                glow(0, 0, 80, SAND, 0.6),
                shape(
                    '-20,36! 20,36! 15,14 3,0! 15,-14 20,-36! -20,-36! -15,-14 -3,0! -15,14',
                    ['#E8F4FF', '#8CA8D0'],
                    flat('-16,18! 16,18! 0,-2!', '#F0A030'),
                    flat('-22,-38! 22,-38! 0,-16!', '#F0A030'),
                    line('0,2 0,-22', '#F0A030', 2.4),
                ),
                tube('-25,38,4 -25,-38,4', GOLD),
                tube('25,38,4 25,-38,4', GOLD),
                tube('-28,40,8 28,40,8', GOLD),
                tube('-28,-40,8 28,-40,8', GOLD),
            ),
        }),
        leg('offLeg', '18,168,48 60,100,34 58,22,24', {
            colour: titanSkin,
            lower: GOLD,
            shoe: titanSkin,
            foot: 'bare',
        }),
        leg('leg', '-20,168,50 -34,96,35 -62,22,24', { colour: titanSkin, lower: GOLD, shoe: titanSkin, foot: 'bare' }),
        part(
            'skirt<trunk',
            [0, 184],
            shape(
                '-44,190! 42,190! 62,140 64,112! 20,92 -14,44! -50,56 -82,46! -64,120',
                ['#5A3C98', '#241848'],
                weave('stars', SAND, 0.8),
                line('30,170 0,120 -30,70|0,170 -30,124 -56,70'),
                band('66,122 18,102 -16,54! -50,66 -84,56', GOLD, 6),
            ),
        ),
        part(
            'trunk',
            [0, 180],
            at(
                [0, -4, 0, 1.34, 1.02],
                chest(
                    titanSkin,
                    vein('40,276 28,262! 34,246! 22,230! 28,208', SAND, 2),
                    shape(
                        '-52,290 -20,304 0,244 34,186 -40,170',
                        '#5A3C98',
                        weave('stars', SAND, 0.8),
                        band('-20,304 0,244 34,186', GOLD, 4),
                    ),
                ),
            ),
            tube('-42,184,18 0,178,18 42,184,18', GOLD, weave('meander', INK, 0.6)),
            gem(12, 179, 8, '#A070F0'),
        ),
        part(
            'head<trunk',
            [14, 298],
            at(
                [14, 296, -3, 0.98],
                shape('0,72 -32,62~ -52,20~ -50,-20~ -10,0', ['#FFFFFF', '#A8A0B8']),
                face(titanSkin, SAND),
                shape(
                    '-12,36 2,22 22,24 40,22 48,-8~ 40,-46~ 22,-80~ 2,-44~ -16,-4',
                    ['#FFFFFF', '#A8A0B8'],
                    line('6,8 4,-14 12,-36|22,2 26,-26 22,-58|36,6 40,-12 34,-34', INK, 2, 0.4),
                    line('12,14 26,17 36,13', INK, 4, 1),
                ),
                facet(
                    '-27,52 -34,88 -16,72 -10,102 3,76 14,108 22,76 36,98 35,72 46,84 38,54 6,58',
                    GOLD,
                    band('-28,58 6,63 40,60', '#8A5A22', 3),
                ),
                gem(15, 70, 4, '#A070F0'),
            ),
        ),
        arm('near', '-42,272,42 -82,220,31 -50,178,24', {
            colour: titanSkin,
            cuff: GOLD,
            holds: at(
                [0, 0, -3],
                at([0, 0, 0, 1, 0.86], scythe(110, 262, '#E8D8A8', vein('256,-20 258,-60 242,-110', '#A070F0', 2.4))),
            ),
            upperMarks: shape('-76,274 -52,302 -18,294 -14,266! -44,254 -78,252!', GOLD, weave('scales', INK, 0.45)),
        }),
    ],
};
