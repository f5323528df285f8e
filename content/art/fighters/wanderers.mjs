// The monsters that belong to no one chapter.
import {
  BONE, GOLD, INK, IRON, STEEL, arm, at, band, bodice, chain, disc, dot, eye, face, facet, fangs, flat, gem, glow, leg, line, oval, part, repeat, shaft, shape, tube, vein, weave,
} from './kit/index.mjs';

const rim = '#FFE8C0';

const oak = '#8A5630';
const mimicLeg = (name, x, reach) => leg(name, `${x},64,24 ${x + reach},70,17 ${x + reach * 1.2},20,12`, { colour: '#6A3458', foot: 'talon' });
export const mimic = {
  id: 401, names: ['宝箱怪', 'Mimic'], rim, motion: 'beast', scale: 1.2, light: '#FFE040',
  parts: [
    mimicLeg('offLeg', 70, 52), mimicLeg('offHind', -50, -30),
    part('maw<trunk', [-90, 140], flat('-96,140! 60,250! 50,190 92,136!', '#3A0C20'), glow(10, 160, 80, '#FF5070', 0.5), [[-30, 146], [-12, 152], [8, 146], [-48, 142]].map(([x, y]) => disc(x, y, 10, ['#FFF0B0', GOLD]))),
    part('head<trunk', [-98, 140], at([-98, 140, 34], fangs('40,2 198,2', 7, -36),
      shape('0,0! 4,44 50,72 150,72 196,44 200,0!', oak, weave('grain'), band('0,7 200,7', GOLD, 11), band('34,0 38,72|166,0 162,72', IRON, 15)), eye(84, 40, 15, '#FFE040', -34), eye(130, 38, 11, '#FFE040', -10), eye(108, 60, 6, '#FFE040'))),
    part('trunk', [0, 60], fangs('-50,138 100,138', 7, 32), facet('-100,142 102,142 92,40 -90,40', oak, weave('grain'), line('-96,106 98,106|-94,74 96,74'), band('-66,142 -60,40|68,142 62,40', IRON, 15), band('-102,135 104,135|-92,46 94,46', GOLD, 10), [70, 104].map((y) => [dot(-63, y, 3, GOLD), dot(65, y, 3, GOLD)])),
      shape('-18,128! 22,128! 22,96 2,80! -18,96', GOLD, dot(2, 110, 6), flat('0,108! 4,108! 7,92! -3,92!', INK))),
    part('jaw<trunk', [20, 152], tube('10,156,22 70,176,28 124,158,26 140,112,20 166,92,12 186,108,2', '#E06078', line('30,164 76,178 122,156 138,114', '#8A2444', 3))),
    mimicLeg('leg', 44, 40), mimicLeg('hind', -72, -50),
  ],
};

const clay = '#C09A64';
const LAPIS = '#2E58A8';
const WARD = '#70E0FF';
const pillar = { colour: clay, cuff: LAPIS, cover: weave('stone', INK, 0.45), foot: 'bare' };
export const sentinel = {
  id: 402, names: ['巴别守卫', 'Tower Sentinel'], rim, motion: 'brute', scale: 1.06, light: WARD, skeletal: true,
  parts: [
    leg('offLeg', '22,160,52 52,94,42 50,26,36', pillar), leg('leg', '-24,160,54 -38,92,44 -60,26,37', pillar),
    part('trunk', [0, 170], facet('-46,180 46,180 66,92 -66,92', clay, weave('meander', INK, 0.3, 1.2), band('-66,102 66,102', LAPIS, 14), band('-58,136 58,136', GOLD, 5)),
      facet('-42,176 -72,280 -48,306 50,306 72,280 44,176', clay, line('-60,250 66,250|-52,222 58,222|-46,198 50,198|-20,250 -20,222|30,222 30,198|-8,198 -8,178'), band('-64,292 0,278 66,292', LAPIS, 16)),
      tube('-46,180,18 46,180,18', GOLD), at([16, 242], glow(0, 0, 54, WARD, 0.6), [45, 0].map((turn) => at([0, 0, turn, turn ? 0.75 : 1], facet('0,30 7,7 30,0 7,-7 0,-30 -7,-7 -30,0 -7,7', ['#FFFFFF', WARD]))))),
    part('head<trunk', [12, 304], at([12, 300], facet('-34,60 -44,0 -10,-4 0,60', '#24407C', weave('scales', GOLD, 0.6, 0.7)), face(clay, WARD), facet('-6,28 10,20 40,22 42,-36 2,-36', '#24407C', weave('scales', GOLD, 0.8, 0.7), band('0,-28 44,-28', GOLD, 4), line('14,13 34,13', INK, 4, 1)),
      [[34, 54], [26, 74], [17, 94]].map(([half, y]) => facet(`${6 - half},${y} ${6 + half},${y} ${4 + half},${y + 20} ${8 - half},${y + 20}`, GOLD, [-0.5, 0, 0.5].map((t) => line(`${6 + half * t},${y + 2} ${6 + half * t},${y + 14}`, INK, 5, 1)))))),
    arm('far', '56,276,42 86,224,34 106,196,28', { ...pillar, holdsOver: true,
      holds: at([14, -10], shape('-38,-92! -38,70 0,100 38,70 38,-92!', LAPIS, band('-31,-86! -31,66 0,91 31,66 31,-86! -31,-86', GOLD, 4), repeat(5, (i) => vein(`-16,${50 - i * 28} ${i % 2 ? 2 : 16},${50 - i * 28}|${i % 2 ? 12 : -6},${58 - i * 28} ${i % 2 ? 12 : -6},${40 - i * 28}`, WARD, 2.6)))) }),
    arm('near', '-54,274,48 -90,216,38 -58,170,30', { ...pillar, upperMarks: facet('-92,262 -84,300 -40,310 -24,270', GOLD, band('-92,272 -24,280', LAPIS, 7)),
      holds: at([0, 0, -24], shaft(-40, 170, '#8A5A22', 12), facet('140,16 156,34 190,34 208,0 190,-34 156,-34 140,-16', GOLD, line('144,12 200,12|144,-12 200,-12')), gem(174, 0, 7, WARD)) }),
  ],
};

const gloom = '#30284C';
const MOON = '#E8D0FF';
const talons = [-16, 0, 16].map((turn) => at([4, 0, turn - 24], tube('0,0,8 44,8,7 84,-4,4 104,-24,0', ['#FFFFFF', '#9080C8'])));
export const night_stalker = {
  id: 403, names: ['夜行者', 'Night Stalker'], rim: '#D8C0FF', motion: 'warrior', light: '#B898FF',
  parts: [
    part('cloak<trunk', [0, 270], shape('30,292 -30,300 -96,262~ -190,232~ -140,170~ -130,96~ -40,130', ['#4A3880', '#140E24'], weave('stars', MOON, 0.7), line('-30,270 -90,220 -140,200|-30,230 -70,170 -104,124'))),
    arm('far', '46,256,20 92,226,14 134,240,12', { colour: gloom, holds: at([0, 0, 24, 0.85], talons) }),
    leg('offLeg', '0,168,34 62,134,20 30,76,13 56,22,12', { colour: gloom, foot: 'talon' }), leg('leg', '-20,166,38 8,108,21 -58,72,14 -54,22,12', { colour: gloom, foot: 'talon' }),
    part('trunk', [-10, 172], shape('-36,160 -30,220 -14,274 30,290 62,262 40,218 16,160', gloom, line('4,250 26,240 48,248|0,232 20,222 40,228|-4,214 12,205 30,210', '#9080C8', 3)), shape('-42,180 22,176 26,140~ -46,124', '#4A3880'), shape('-30,270~ 10,306 56,290 66,258~ 14,246~', '#4A3880')),
    part('head<trunk', [44, 284], at([50, 274, -12], shape('-28,4 -34,46 -76,84! -14,84 26,76 50,46! 38,10 14,-8', '#4A3880', line('-54,76 -20,62 -14,20')), shape('44,48! 14,62 -4,38 6,6 28,-2 38,20', ['#120E16', '#120E16']),
      eye(14, 38, 8, MOON, -22), eye(35, 38, 5, MOON, 22), eye(25, 52, 4, MOON, 90), fangs('10,20 36,18', 5, -9, MOON), shape('-2,84! -12,104 0,124 20,126! 4,116 0,102 12,88!', ['#FFFFFF', MOON]), glow(2, 106, 40, MOON, 0.5))),
    arm('near', '4,260,24 -34,214,16 8,184,13', { colour: gloom, cuff: '#9080C8', holds: talons }),
  ],
};

const drownedSkin = '#9CC8D0';
const WATER = ['#B8F0F0', '#2A6A94'];
const bubble = ([x, y, r]) => [dot(x, y, r, '#D8FFFF', 0.35), dot(x + r / 3, y + r / 3, r / 4, '#FFFFFF')];
export const drowned = {
  id: 404, names: ['溺泉之灵', 'Drowned Spirit'], rim: '#E0FFFF', motion: 'spirit', light: '#70E0FF', skeletal: true,
  parts: [
    part('hair<head', [0, 346], shape('30,372 -20,386 -70,366 -110,384 -150,360! -108,356 -84,330 -132,306 -146,270! -104,292 -66,282 -74,236! -30,270 0,300', ['#28586A', '#122434'], line('-20,366 -70,346 -116,368|-24,330 -70,310 -116,298', '#68B8B0', 2.4)), [[-90, 412, 9], [-60, 404, 5], [70, 390, 7], [84, 414, 4]].map(bubble)),
    arm('far', '22,274,17 66,258,14 112,270,11', { colour: drownedSkin, hand: 'claw', lowerMarks: line('86,262 82,230 88,200', '#3E8A5A', 6) }),
    part('tail<skirt', [-10, 110], glow(-20, 70, 90, '#70E0FF', 0.4), shape('-50,130 30,124 20,76 -24,44 -80,44 -124,70! -104,30 -130,24! -90,18 -40,20! -70,70', WATER, line('0,100 -24,60 -80,34', '#FFFFFF', 3, 0.6))),
    part('skirt<trunk', [0, 190], shape('-26,204 22,204 44,140 40,84~ -16,66~ -76,92 -48,150', ['#D8F0EC', '#4A8CA8'], line('-10,190 -26,130 -44,90|10,180 14,130 6,80', INK, 2.4, 0.35), line('26,190 34,150 26,110', '#3E8A5A', 6))),
    part('trunk', [0, 200], at([0, 14, 0, 1, 0.96], bodice(drownedSkin, shape('-40,276^ 44,268 44,160 -40,160', '#D8F0EC', line('-10,250 -4,200|16,236 10,190', INK, 2, 0.3)))), chain([-24, 214], [24, 200], 7, 6, '#6A6458', 6), chain([24, 196], [52, 130], 8, 0, '#6A6458', 6), oval(56, 112, 19, 22, '#5A6468', weave('stone'))),
    part('head<trunk', [6, 298], at([6, 298, -12, 0.94], face(drownedSkin, '#C8FFFF', { soft: true, mouth: flat('19,19 28,20 29,5 21,4', '#122434') }), line('12,32 10,10|34,32 32,18', '#28586A', 3),
      shape('-18,-30! -30,50 -8,80 26,76 42,46 40,10! 30,52 22,58! 2,48 -4,10', '#28586A', line('12,70 -12,52 -16,0', '#68B8B0', 2)), [-50, -10, 30, 70, 110].map((turn) => at([-12, 66, turn + 60], shape('0,0! 12,6 24,0! 12,-6', '#F8D8E8'))), gem(-12, 66, 2.5, '#FFE070'))),
    arm('near', '-16,274,19 4,228,15 54,222,11', { colour: drownedSkin, hand: 'claw', cuff: '#6A6458' }),
  ],
};
