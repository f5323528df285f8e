import {
    BONE,
    INK,
    STEEL,
    arm,
    at,
    chain,
    flat,
    glow,
    horse,
    horseHead,
    jawbone,
    line,
    part,
    scythe,
    shape,
    skull,
    tube,
    vein,
} from '../kit/index.mjs';
import { rider } from './shared.mjs';

const ashen = '#B4C0AC';
const GHOST = '#A8F0D0';
const shroud = ['#4A5058', '#1E2028'];

export const pale_rider = {
    id: 308,
    names: ['灰马骑士', 'Pale Rider'],
    rim: '#E0FFF0',
    motion: 'rider',
    scale: 1.02,
    light: GHOST,
    parts: [
        part(
            'cloak<trunk',
            [-20, 336],
            shape(
                '-6,350 -50,346 -100,300~ -196,290~ -150,236~ -80,214 -20,240',
                shroud,
                line('-44,320 -96,270 -150,256'),
            ),
        ),
        horse({
            coat: ashen,
            width: 19,
            tail: shape('-124,226 -160,214~ -196,150~ -186,80! -156,140~ -128,200', ['#DCF0E4', '#5A8078']),
            inside: [
                flat('-62,206 44,210 50,160 -10,150 -54,168', '#1E2828'),
                glow(-4, 180, 60, GHOST, 0.8),
                line(
                    '-48,216 -54,186 -44,158|-28,216 -34,182 -24,148|-8,216 -14,180 -4,144|12,216 6,180 16,144|32,216 26,180 36,146',
                    ashen,
                    11,
                ),
            ],
        }),
        horseHead({
            coat: ashen,
            skull: BONE,
            eyes: GHOST,
            mane: shape('126,338 84,332~ 40,290~ 14,236 60,250', ['#DCF0E4', '#5A8078']),
            inside: [
                flat('144,312 164,316 172,296 154,292', INK),
                line('178,258 186,264|184,250 192,256|190,242 198,249|196,236 203,243', INK, 2.4, 1),
                flat('176,292 196,268 188,270', INK),
            ],
        }),
        part(
            'skirt<mount',
            [-8, 246],
            shape('-46,262 20,262 52,220 46,176~ 4,190~ -60,212', shroud, line('-10,246 16,220 24,190')),
            tube('36,180,9 28,138,8 52,126,5', BONE),
        ),
        part(
            'trunk<mount',
            [-8, 246],
            rider(
                shape(
                    '-36,180 -46,266 -20,298 22,296 42,262 30,180',
                    shroud,
                    flat('4,286 34,280 28,226 12,216', INK),
                    line('8,272 20,268 32,272|8,258 20,254 31,258|10,244 20,240 29,244', BONE, 4.5),
                ),
                chain([-32, 196], [30, 194], 9, 6, STEEL, 5),
            ),
        ),
        part(
            'head<trunk',
            [-2, 348],
            rider(
                at(
                    [8, 296, -6],
                    shape('-34,-8 -38,44 -54,78! -8,92 30,80 54,50! 42,36 40,-4 4,-16', shroud),
                    shape('48,52! 18,64 -2,42 2,4 30,-6 40,20', ['#120E16', '#120E16']),
                    at([10, 4, 0, 0.78], jawbone(), skull(GHOST).slice(1)),
                    shape('-10,10 -8,54 20,76 54,50! 20,58 2,42', '#4A5058'),
                ),
            ),
        ),
        arm('near', '-28,322,28 -54,282,24 -16,264,11', {
            colour: '#3A4048',
            skin: BONE,
            holds: at([0, 0, -4, 1, 0.9], scythe(90, 268, '#C8E8DC', vein('264,-20 264,-60 248,-110', GHOST, 2))),
        }),
    ],
};
