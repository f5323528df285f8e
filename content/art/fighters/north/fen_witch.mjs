import {
    BONE,
    INK,
    arm,
    at,
    band,
    darker,
    dot,
    face,
    flame,
    flat,
    line,
    part,
    shape,
    skull,
    tube,
    weave,
} from '../kit/index.mjs';
import { rim } from './shared.mjs';

const WISP = '#8CFFB8';
const hagSkin = '#9CB49C';

export const fen_witch = {
    id: 106,
    names: ['冰沼女巫', 'Fen Witch'],
    rim,
    motion: 'caster',
    light: WISP,
    skeletal: true,
    parts: [
        part(
            'cloak<trunk',
            [-10, 260],
            shape('10,280 -56,270 -92,190 -140,50~ -70,20~ 0,60', '#24343C', line('-60,220 -90,130 -112,60')),
        ),
        arm('far', '34,244,26 72,204,19 116,222,13', {
            colour: '#34484C',
            lower: hagSkin,
            holds: [
                tube('-6,-216,7 4,-100,9 -2,0,9 8,70,9 -8,110,8 6,146,8 40,150,6 52,128,2', '#54443A', weave('grain')),
                line('42,146 44,110', BONE, 2),
                at([46, 86, 0, 0.72], flame(WISP)),
                at([42, 62, 0, 0.55], skull(WISP).slice(1)),
                tube('0,104,5 -24,128,3 -22,150,0', '#54443A'),
            ],
        }),
        part(
            'skirt',
            [0, 170],
            shape(
                '-40,190 34,190 52,100 76,10~ 0,4~ -84,10 -60,100',
                ['#3C5458', '#1A2830'],
                line('-20,160 -34,80 -46,14|14,150 20,80 30,14'),
                flat('-90,0 90,0 80,50~ -80,44', '#A8D8E0', 0.4),
            ),
            shape('-44,186 38,186 46,120~ 10,84~ -54,116', '#56684A', weave('quilt')),
        ),
        part(
            'trunk',
            [0, 176],
            shape('-40,170 -58,230 -34,278 20,282 48,246 38,170', '#34484C'),
            tube('-42,178,9 0,170,9 40,178,9', '#A08A5A'),
            [-14, 6, 26].map((x) => tube(`${x},168,5 ${x + 2},142,4`, BONE)),
            shape('-66,226 -48,280 10,292 52,258~ 24,218~ -24,208~', '#4A4468', weave('scales', '#A0A0D8', 0.5)),
        ),
        part(
            'head<trunk',
            [30, 268],
            at(
                [36, 258, -10],
                shape('-10,66 -38,40~ -44,-30~ -14,-48! -2,10', ['#E8F0EC', '#8CA0A8'], line('-20,40 -26,0 -22,-30')),
                face(hagSkin, WISP, { mouth: line('14,18 24,13 34,17', INK, 4, 1) }),
                shape('25,42! 42,32 56,14! 38,22 25,24!', hagSkin),
                dot(40, 29, 2.2, '#56684A'),
                tube('14,74,7 28,104,6 22,134,1', darker(BONE)),
                tube('26,98,5 46,112,1', darker(BONE)),
                shape(
                    '-30,10! -36,56 -12,84 24,80 48,54! 14,58 -6,44',
                    '#24343C',
                    band('48,55 14,60 -8,45 -28,10', '#56684A', 4),
                ),
                tube('-12,74,8 -26,104,7 -52,122,5 -58,148,0', BONE),
                tube('-24,100,6 -14,130,0', BONE),
                tube('-42,116,5 -72,116,0', BONE),
            ),
        ),
        arm('near', '-24,246,28 -36,198,22 8,196,14', {
            colour: '#34484C',
            lower: hagSkin,
            hand: 'claw',
            cuff: '#56684A',
            holds: at([30, 14, 0, 0.42], flame(WISP)),
        }),
    ],
};
