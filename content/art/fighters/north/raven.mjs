import {
    BONE,
    INK,
    at,
    disc,
    dot,
    eye,
    featherTail,
    featherWing,
    flat,
    leg,
    line,
    part,
    shape,
    weave,
} from '../kit/index.mjs';
import { rim } from './shared.mjs';

const plumage = '#34385C';

export const raven = {
    id: 103,
    names: ['食腐鸦', 'Carrion Raven'],
    rim,
    motion: 'flier',
    light: '#FF5A48',
    skeletal: true,
    parts: [
        part('offWing<trunk', [26, 246], at([26, 236, -42, 0.92], featherWing('#262844', '#14142A'))),
        part(
            'tail<trunk',
            [-56, 170],
            featherTail({ x: -50, y: 176, turn: 196, spread: 11, count: 5, length: 128, colours: ['#262844', plumage] }),
        ),
        leg('offLeg', '14,170,26 30,128,11 62,108,10', { colour: plumage, lower: '#8C8478', foot: 'talon' }),
        part(
            'trunk',
            [0, 200],
            shape(
                '-76,166 -40,226 20,266 70,262 84,214~ 44,158~ -20,142^',
                plumage,
                weave('scales', '#8C98D8', 0.45, 1.2),
            ),
        ),
        leg('leg', '-12,166,32 -6,118,12 22,88,11', { colour: plumage, lower: '#A49C8C', foot: 'talon' }),
        part(
            'jaw<head',
            [104, 274],
            shape('98,282 140,270 178,246! 134,252 98,260', '#8C8478'),
            line('150,256 152,236 148,222', '#A02A34', 3),
            disc(148, 214, 9, BONE, dot(151, 213, 4, '#3E78B4')),
        ),
        part(
            'head<trunk',
            [56, 250],
            shape('24,258~ 30,300~ 72,322 108,308 116,272 98,246~ 72,214~ 40,230', '#3C4068', weave('fur', '#8C98D8')),
            shape(
                '62,306 88,320 122,310 168,298 200,264! 160,276 106,274 76,280',
                BONE,
                line('118,300 134,297', INK, 4, 1),
                line('92,320 98,308! 92,302|108,276 112,290', INK, 2),
                flat('74,302 90,306 104,296 96,284 80,286', INK),
            ),
            eye(90, 295, 8, '#FF5A48'),
        ),
        part('wing<trunk', [-2, 232], at([0, 222, 12, 1.08], featherWing('#444A7C', '#1A1A34'))),
    ],
};
