import {
    BONE,
    GOLD,
    INK,
    arm,
    at,
    axeBit,
    band,
    chain,
    chest,
    darker,
    disc,
    eye,
    flat,
    gem,
    leg,
    line,
    part,
    shaft,
    shape,
    tube,
    weave,
} from '../kit/index.mjs';
import { BRONZE, WINE, rim } from './shared.mjs';

const hide = '#6A4038';
const bullLeg = { colour: '#4A2C2C', foot: 'hoof', cover: weave('fur', '#C08A68') };

export const minotaur = {
    id: 208,
    names: ['米诺陶', 'Minotaur'],
    rim,
    motion: 'brute',
    scale: 1.12,
    light: '#FF6040',
    parts: [
        part(
            'tail',
            [-44, 164],
            tube('-40,166,10 -92,150,8 -116,108,6', hide),
            shape('-110,118 -132,104~ -132,66! -108,92', '#2A1C20'),
        ),
        arm('far', '56,274,48 94,220,36 124,180,29', {
            colour: hide,
            cuff: BRONZE,
            lowerMarks: chain([114, 180], [110, 110], 8),
        }),
        leg('offLeg', '20,160,64 72,118,42 44,72,27 62,28,25', bullLeg),
        leg('leg', '-24,158,68 -6,102,44 -60,68,28 -58,28,26', bullLeg),
        part(
            'trunk',
            [0, 168],
            shape('-74,270~ -56,330~ 10,348 50,300', '#2A1C20'),
            at([0, -22, 0, 1.62, 1.1], chest(hide, line('26,280 38,262|32,284 43,268', '#D8907A', 2))),
            shape('-20,172! 44,172! 46,86! 14,74! -18,90!', WINE, band('-20,102 14,88 48,100', GOLD, 7)),
            tube('-48,176,24 0,170,24 48,176,24', BRONZE, weave('meander', INK, 0.6, 1.2)),
            disc(14, 170, 17, GOLD, line('14,170 20,172 16,179 6,174 9,161 24,162', INK, 2.4, 1)),
        ),
        part(
            'head<trunk',
            [28, 300],
            at(
                [36, 296, -6],
                tube('26,66,20 62,76,16 82,102,10 76,134,0', darker(BONE, 0.2)),
                shape(
                    '-34,44 -18,78 22,82 46,58 62,26 78,8 72,-18 40,-24 10,-8 -24,6',
                    '#54322E',
                    weave('fur', '#C08A68', 0.25),
                ),
                shape(
                    '44,14 66,22 82,8 76,-18 46,-22',
                    '#B08070',
                    flat('56,8 64,10 64,0 58,-1', INK),
                    flat('73,10 79,8 77,0 73,1', INK),
                    line('42,-10 58,-12 76,-11'),
                ),
                line('60,0 56,-20 68,-30 80,-18 76,0', GOLD, 5.5),
                shape('-14,74~ 10,92~ 36,72~ 16,56~', '#2A1C20'),
                shape('-18,46 -44,46 -60,30! -38,22 -18,30', hide),
                line('8,52 26,44 40,32', INK, 6, 1),
                eye(24, 36, 9, '#FF4030', -24),
                tube('-8,64,24 -48,72,20 -66,100,13 -52,140,0', BONE, band('-30,52 -26,84|-48,84 -76,88', GOLD, 5)),
            ),
        ),
        arm('near', '-52,272,58 -94,212,42 -56,166,32', {
            colour: hide,
            cuff: BRONZE,
            holds: at(
                [0, 0, -13],
                shaft(-50, 232, '#3A2A26', 12),
                at([190, -4], axeBit(BRONZE, weave('meander', INK, 0.3))),
                at([190, 4, 0, 1, -1], axeBit(BRONZE, weave('meander', INK, 0.3))),
                gem(190, 0, 7, '#E04040'),
            ),
        }),
    ],
};
