import {
    BONE,
    at,
    band,
    bodice,
    face,
    fangs,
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

const rust = '#B0603A';
const harpyLeg = { colour: rust, lower: '#E0B050', foot: 'talon', cover: weave('scales') };

export const harpy = {
    id: 202,
    names: ['鹰身女妖', 'Harpy'],
    rim,
    motion: 'flier',
    light: '#E8A040',
    skeletal: true,
    parts: [
        part('offWing<trunk', [24, 286], at([28, 272, -62, 0.98], featherWing('#8A482E', '#3A1C24'))),
        part(
            'tail<trunk',
            [-24, 196],
            featherTail({
                x: -20,
                y: 200,
                turn: 200,
                spread: 15,
                count: 4,
                length: 132,
                colours: ['#7A3C2A', rust],
                inside: band('96,16 90,-16', BONE, 6),
            }),
        ),
        leg('offLeg', '8,196,36 62,170,16 86,118,12', harpyLeg),
        leg('leg', '-10,192,42 24,142,17 22,84,13', harpyLeg),
        part(
            'trunk',
            [0, 210],
            at(
                [-26, 18, -8],
                bodice(
                    '#E0B090',
                    shape('-40,266^ 4,258^ 50,268 50,160 -40,160', '#E8D0A0', weave('scales', rust, 0.8, 0.8)),
                ),
            ),
            shape('-30,222~ 28,214 34,184~ -6,164~ -40,190', rust, weave('scales')),
        ),
        part(
            'hair<head',
            [10, 366],
            shape(
                '30,384 -6,396~ -60,392~ -104,366!  -62,346~ -24,310~ 14,330',
                ['#5A2448', '#2A1430'],
                line('0,376 -40,374 -80,366|0,350 -24,346 -46,336', '#A05880'),
            ),
        ),
        part(
            'head<trunk',
            [16, 310],
            at(
                [16, 310, -8, 0.92],
                face('#E0B090', '#FFE040', {
                    soft: true,
                    mouth: [flat('15,19 33,19 29,5 19,6', '#4A1020'), fangs('17,19 32,19', 3, -6)],
                }),
                shape('-22,20 -30,58 -6,80 26,74 38,54! 22,60 18,50! 4,56 -8,40', '#5A2448'),
                [0, 1, 2].map((i) => at([-8, 44, 130 + i * 22, 0.5], shape('0,6 50,14 100,0! 50,-12', '#E8A040'))),
            ),
        ),
        part('wing<trunk', [-8, 288], at([-6, 282, 50, 1.08], featherWing('#D08448', '#4A2028'))),
    ],
};
