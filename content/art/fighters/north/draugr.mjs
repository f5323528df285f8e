import {
    BONE,
    INK,
    IRON,
    WOOD,
    arm,
    at,
    band,
    darker,
    disc,
    flat,
    glow,
    jawbone,
    leg,
    line,
    part,
    roundShield,
    shape,
    skull,
    sword,
    tube,
    weave,
} from '../kit/index.mjs';
import { FROST, rim } from './shared.mjs';

const deadFlesh = '#7C9C94';
const wrapped = { colour: '#3E4A48', lower: '#6A6A58', cuff: '#9A9478' };

export const draugr = {
    id: 102,
    names: ['冢中尸', 'Draugr'],
    rim,
    motion: 'warrior',
    light: FROST,
    parts: [
        part(
            'cloak<trunk',
            [-10, 286],
            shape(
                '6,296 -44,290 -74,230 -112,110~ -60,84~ -10,120',
                '#2E4444',
                line('-44,260 -66,180 -86,116|-30,220 -40,160 -46,104'),
            ),
        ),
        leg('offLeg', '14,172,36 48,102,24 46,22,19', wrapped),
        leg('leg', '-12,172,38 -24,96,24 -58,22,19', { colour: '#3E4A48', lower: BONE, foot: 'bare' }),
        part(
            'trunk',
            [0, 180],
            shape(
                '-32,190 -42,262 -16,296 30,290 50,258 36,200 50,132~ -46,126',
                '#68747C',
                weave('mail', INK, 0.55),
                flat('6,262 40,264^ 34,214^ 4,220^', INK),
                line('8,254 22,250 38,256|8,242 22,238 36,244|8,230 20,226 33,232', BONE, 5),
                glow(22, 240, 34, FROST, 0.6),
            ),
            tube('-34,188,14 2,182,14 38,188,14', WOOD),
            disc(14, 184, 9, '#7E9A6A'),
            shape('-54,272~ -30,306 20,304 46,284~ 6,270~', '#6A5A4C', weave('fur')),
        ),
        part(
            'head<trunk',
            [18, 292],
            at(
                [22, 292, -8],
                shape('-16,56 -34,30~ -50,-14~ -14,6', '#C4CCC4'),
                shape('4,6 34,4^ 30,-22! 20,-44^ 8,-20^', '#C4CCC4'),
                at([0, -4, -6], jawbone('#A4B8A8')),
                skull(FROST, '#A4B8A8'),
                tube('24,68,12 44,80,9 48,100,1', darker(BONE)),
                shape(
                    '-27,44! -20,72 6,88 32,74 41,48! 28,50! 27,32! 22,50!',
                    IRON,
                    weave('stone', '#B0703A', 0.8),
                    band('-28,49 8,54 42,52|8,56 6,88', '#7E9A6A', 6),
                ),
                tube('-12,64,16 -40,72,13 -52,96,8 -44,120,0', BONE, line('-28,60 -24,76|-44,68 -36,82')),
            ),
        ),
        arm('far', '32,270,22 56,224,17 86,216,15', {
            colour: deadFlesh,
            holdsOver: true,
            holds: at(
                [6, -6, -6],
                roundShield(
                    66,
                    '#7A3A34',
                    IRON,
                    flat('0,0! 70,0! 70,70! 0,70!', BONE, 0.6),
                    flat('0,0! -70,0! -70,-70! 0,-70!', BONE, 0.6),
                    line('-24,60 -24,-60|24,60 24,-60|0,60 0,-60'),
                    line('34,50 22,30! 30,20! 16,4', INK, 5, 1),
                ),
                disc(2, 0, 14, IRON),
            ),
        }),
        arm('near', '-26,268,26 -62,222,18 -40,180,15', {
            colour: deadFlesh,
            cuff: '#9A9478',
            holds: at(
                [0, 0, -32],
                sword(
                    170,
                    { blade: '#7C8C94', hilt: '#7E9A6A', width: 11 },
                    weave('stone', '#A0582A', 0.9),
                    flat('90,14! 98,3! 106,14!', INK),
                    flat('126,-14! 132,-3! 140,-14!', INK),
                ),
            ),
        }),
    ],
};
