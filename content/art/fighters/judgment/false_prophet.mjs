import {
    BONE,
    GOLD,
    INK,
    arm,
    at,
    band,
    eye,
    flame,
    flat,
    gem,
    glow,
    line,
    part,
    polar,
    repeat,
    shape,
    tube,
    weave,
} from '../kit/index.mjs';
import { BLOOD, EMBER, rim } from './shared.mjs';

const ivory = '#EEE2C8';

export const false_prophet = {
    id: 304,
    names: ['假先知', 'False Prophet'],
    rim,
    motion: 'caster',
    scale: 1.04,
    light: '#FFD060',
    parts: [
        part(
            'wheel<head',
            [6, 346],
            at(
                [6, 346],
                glow(0, 0, 104, '#FFD060', 0.6),
                repeat(
                    16,
                    (i) => i % 7 !== 3 && at([0, 0, i * 22.5], shape(`56,7! ${i % 2 ? 76 : 94},0! 56,-7!`, GOLD)),
                ),
                band(repeat(22, (i) => polar(90 + i * 15, 56)).join(' '), GOLD, 5),
            ),
        ),
        part(
            'tail',
            [-60, 24],
            tube('-40,22,30 -110,18,22 -156,40,14 -150,80,8 -172,104,0', '#7A1C24', weave('scales')),
        ),
        part(
            'cloak<trunk',
            [-10, 286],
            shape(
                '6,296 -44,290 -72,200 -112,30! -60,14 0,30',
                '#6A2458',
                line('-50,220 -66,120 -84,36'),
                band('-112,38 -60,22 0,36', GOLD, 6),
            ),
        ),
        arm('far', '28,272,28 66,244,26 104,262,14', {
            colour: ivory,
            skin: '#9A8A94',
            holdsOver: true,
            holds: at(
                [18, 18, 10],
                at([0, 14, 0, 0.8], flame(EMBER)),
                shape('-42,10! 0,-6! 42,10! 42,2! 0,-14! -42,2!', '#6A2458'),
                shape('-38,12! -18,20 0,8! 18,20 38,12! 0,-5!', ivory),
            ),
        }),
        part(
            'skirt',
            [0, 180],
            shape(
                '-34,196 32,196 48,100 70,6! 0,0 -72,6! -50,100',
                [ivory, '#9A8478'],
                line('-18,170 -30,80 -40,10'),
                band('-72,16 0,10 70,16', GOLD, 9),
                flat('-80,0 80,0 70,44~ -76,40', '#2A1420', 0.45),
            ),
            shape(
                '0,196! 26,196! 40,60! 24,40! 6,58!',
                BLOOD,
                [150, 114, 78].map((y) => eye(15 + (196 - y) / 16, y, 6.5, GOLD, 0)),
            ),
        ),
        part(
            'trunk',
            [0, 186],
            shape(
                '-34,184 -44,266 -20,296 22,296 42,266 32,184',
                ivory,
                band('-10,300 12,250! 36,296|12,250 13,184', BLOOD, 14),
            ),
            tube('-34,190,12 32,190,12', GOLD),
            gem(12, 250, 8, '#A070F0'),
        ),
        part(
            'head<trunk',
            [6, 298],
            at(
                [6, 298, 2],
                shape('-30,-6 -34,50 -8,80 26,76 38,50 24,-6', '#3A1830'),
                shape(
                    '-6,56 16,68 38,58 40,30 30,2 18,-2 0,18',
                    ['#FFF0B0', GOLD],
                    line('4,42 12,46 21,41|29,41 34,45 39,42', INK, 3.4, 1),
                    line('26,38 31,26! 25,24', INK, 2),
                    line('9,20 22,11 34,19', INK, 3, 1),
                    line('12,40 11,22', BLOOD, 3),
                ),
                eye(22, 57, 5, '#FF4030', 90),
                tube(
                    '-6,66,16 -30,76,15 -46,54,12 -32,36,8 -22,48,0',
                    BONE,
                    line('-18,62 -20,84|-32,64 -48,72|-36,50 -52,42'),
                ),
            ),
        ),
        arm('near', '-26,272,30 -40,222,28 6,216,14', {
            colour: ivory,
            skin: '#9A8A94',
            hand: 'claw',
            lowerMarks: shape(
                '-52,226 -8,226! -12,180 -30,146! -50,186',
                ivory,
                band('-9,228 -14,180 -32,146', GOLD, 6),
            ),
        }),
    ],
};
