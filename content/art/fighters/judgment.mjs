import {
  BONE, GOLD, INK, IRON, STEEL, WOOD, arm, at, band, batWing, beastLegs, canineHead, chain, chest, darker, disc, dot, eye, face, facet, fangs, flame, flat, gem, glow,
  horse, horseHead, jawbone, leg, line, oval, part, polar, repeat, scatter, scythe, shaft, shape, skull, sword, tube, vein, weave,
} from './kit/index.mjs';

const rim = '#FFB878';
const EMBER = '#FF7A2C';
const BLOOD = '#A82028';
const BILE = '#B8E848';

const crown = (colour = GOLD) => facet('-26,0 -32,30 -16,16 -8,38 2,16 14,38 20,16 34,30 28,0', colour, dot(2, 8, 3.5, BLOOD));
/** A jointed tail of plates through the points, ending in a sting. */
const stingTail = (points, size, colour, venom) => [
  points.map(([x, y], i) => disc(x, y, size * (1 - i * 0.06), colour, line(`${x - size},${y} ${x},${y + 5} ${x + size},${y}`, INK, 2, 0.4))),
  at([...points.at(-1), 0, size / 22], tube('8,4,26 36,6,20 56,-12,8 58,-40,0', venom), glow(54, -24, 30, venom, 0.6)),
];

const chitin = '#8A7A3C';
const insectLeg = (name, x, reach) => leg(name, `${x},160,16 ${x + reach},${reach < 0 ? 196 : 140},11 ${x + reach * 1.3},96,6`, { colour: '#5E5230', foot: 'talon' });
const glassWing = (turn, size) => at([0, 212, turn, size], shape('0,0! 70,30 170,34 214,8 160,-18 60,-14', ['#FFE8C0', '#B87848'], line('4,0 100,18 200,12|4,0 100,0 180,-6|60,10 70,-12|110,28 118,-14|156,30 160,-12', INK, 1.6, 0.5)));
export const locust = {
  id: 301, names: ['深渊蝗', 'Abyss Locust'], rim, motion: 'flier', light: BILE, skeletal: true,
  parts: [
    part('offWing<trunk', [0, 212], glassWing(92, 0.95)),
    insectLeg('offLeg', 56, 50), insectLeg('offHind', 16, 26),
    part('tail<trunk', [-110, 160], stingTail([[-132, 162], [-168, 176], [-198, 200], [-218, 232], [-224, 268], [-214, 300], [-192, 322]], 25, '#6E5E34', BILE)),
    part('trunk', [0, 180], shape('-130,160 -90,196 -20,206 0,160 -30,128 -96,130', chitin, line('-100,196 -108,160 -98,130|-74,202 -82,160 -72,126|-46,206 -54,164 -44,126', INK, 3)),
      shape('-30,190 -10,228 50,236 84,200 70,152 0,140', IRON, band('-10,228 -2,186 4,142|30,238 40,190 36,144', '#8A7A3C', 4), dot(18, 200, 3, GOLD), dot(20, 172, 3, GOLD))),
    insectLeg('leg', 36, 38), leg('hind', '-6,156,36 -84,214,14 -62,76,7', { colour: '#A89848', foot: 'talon', cover: weave('quilt') }),
    part('hair<head', [80, 260], shape('96,284 56,286~ 8,268~ 30,226~ 76,206', ['#4A2C30', '#1B1420'])),
    part('head<trunk', [80, 206], at([92, 200, -10, 1.05], tube('14,70,4 40,120,3 84,134,1', '#5E5230'), tube('0,70,4 10,128,3 48,156,1', '#5E5230'),
      face('#C0B080', EMBER, { mouth: [flat('8,22 36,21 34,2 14,2', INK), fangs('10,21 36,21', 4, -12)] }), tube('4,12,10 12,-14,8 32,-20,0', '#5E5230'), tube('36,12,8 48,-4,6 42,-22,0', '#5E5230'), at([4, 58, 4], crown()))),
    part('wing<trunk', [0, 212], glassWing(136, 0.72), glassWing(114, 1.05)),
  ],
};

const pallor = '#D0A890';
const barefoot = { colour: pallor, foot: 'bare' };
export const flagellant = {
  id: 302, names: ['苦鞭者', 'Flagellant'], rim, motion: 'warrior', light: '#FF5A48',
  parts: [
    arm('far', '26,268,20 58,226,16 92,246,13', { colour: pallor, cuff: IRON, holdsOver: true, holds: [tube('8,12,13 8,50,12', BONE, line('3,50 3,32|12,50 12,40', '#FFFFFF', 3)), at([8, 58, 0, 0.36], flame('#FFB040')), chain([-8, -10], [-2, -76], 8)] }),
    leg('offLeg', '12,172,32 48,100,22 42,22,16', barefoot), leg('leg', '-12,172,34 -22,96,23 -58,22,16', { ...barefoot, cuff: IRON }),
    part('skirt<trunk', [0, 186], shape('-30,190 30,190 52,130 58,84~ -4,70~ -62,80 -44,140', '#8A2830', weave('quilt', INK, 0.2, 0.5), line('-14,170 -24,120 -30,84|16,170 22,120 26,84')), tube('14,184,6 22,150,5 16,116,6', '#C8B080')),
    part('trunk', [0, 182], at([-10, 0, -4, 0.86, 0.98], chest(pallor, line('-24,270 10,226|-28,246 0,210|2,282 36,240|-10,234 30,214', BLOOD, 3.4))), tube('-28,186,9 0,180,9 32,184,9', '#C8B080', weave('quilt', INK, 0.6, 0.5))),
    part('head<trunk', [12, 292], at([12, 290, -7], shape('-38,-14^ -22,10! -28,50 -22,80 -44,96! -6,94 28,82 40,48 34,10! 42,-18^ 6,-22^', ['#A88C64', '#54402E'], weave('quilt', INK, 0.2, 0.5), band('-24,10 6,4 36,10', '#C8B080', 4), line('12,22 34,22|16,27 16,17|23,27 23,17|30,27 30,17', INK, 2, 1), line('12,34 10,14|33,34 35,24', BLOOD, 3), flat('2,48 22,44 20,32 4,34', INK), flat('28,44 38,47 38,34 29,33', INK)),
      eye(12, 40, 6, '#FFD890', 8), eye(33, 40, 3.4, '#FFD890', -8), repeat(7, (i, t) => at([-24 + 56 * t, 66 + (i % 2) * 3, i % 2 ? 200 : -14], shape('-3,0! 0,15! 3,0!', '#4A3830'))), tube('-26,64,6 -6,70,6 14,63,6 32,68,6', '#4A3830'))),
    arm('near', '-18,270,24 -52,226,18 -22,192,14', { colour: pallor, cuff: IRON, holds: [at([0, 0, 10], shaft(-16, 60, '#3A2A26', 9)),
      ['60,10,4 110,20,4 150,-14,3 160,-70,3', '60,10,4 100,0,4 120,-44,3 116,-96,3', '60,10,4 82,-14,4 84,-56,3 72,-90,3'].map((cord) => tube(cord, '#7A3428')),
      [[160, -72], [116, -98], [72, -92]].map((end) => at(end, facet('0,13 4,4 13,0 4,-4 0,-13 -4,-4 -13,0 -4,4', STEEL)))] }),
  ],
};

const waxed = '#44483C';
const fumes = (x, y, count) => repeat(count, (i) => glow(x - i * 13 + 30 * scatter(i), y + i * 17, 26 + i * 4, BILE, 0.34));
export const plague_bearer = {
  id: 303, names: ['携疫者', 'Plague Bearer'], rim, motion: 'caster', light: BILE, skeletal: true,
  parts: [
    part('cloak<trunk', [-30, 250], fumes(-86, 336, 4), shape('-50,190 -110,186 -134,250 -108,304 -104,326! -60,330! -56,306 -30,270', '#8A6444', band('-136,236 -30,246', IRON, 7), flat('-104,328 -60,330 -64,296! -74,310 -84,272! -94,306', BILE), at([-92, 192, 0, 0.48], skull(BILE).slice(1, 2))), oval(-82, 328, 27, 7, [BILE, '#5A8A28'])),
    arm('far', '28,262,26 66,232,20 110,252,15', { colour: waxed, skin: '#8A7458', holdsOver: true, holds: [fumes(14, -96, 3), chain([6, -4], [8, -70], 9, 0, IRON, 4.5), disc(8, -96, 24, '#A8884C', [-12, 0, 12].map((x) => dot(8 + x, -88, 4, BILE)), band('-18,-100 34,-100', IRON, 5)), shape('0,-118! 16,-118! 8,-134!', '#A8884C')] }),
    leg('offLeg', '12,150,30 34,90,24 40,22,19', { colour: '#2A2428' }), leg('leg', '-12,150,30 -20,90,24 -42,22,19', { colour: '#2A2428' }),
    part('skirt<trunk', [0, 180], shape('-40,190 36,190 54,120 64,56~ -4,42~ -80,52 -58,120', [waxed, '#22261E'], line('14,180 20,110 24,50|-20,160 -34,100 -44,54'), facet('-46,120 -20,124 -18,96 -48,92', '#6A5A40'))),
    part('trunk', [0, 182], shape('-38,176 -50,240 -28,288 22,288 44,250 36,176', waxed, [206, 226].map((y) => dot(20, y, 3, GOLD))), tube('-38,184,13 38,182,13', '#5E3D2E'),
      [[-6, BILE], [14, '#D0583E'], [32, BILE]].map(([x, colour]) => tube(`${x},176,5 ${x},166,7 ${x},154,14`, colour)), shape('-58,244! -38,292 20,298 52,256! 24,242 -14,234', '#2E3028', band('-58,249 -14,240 24,247 52,260', '#8A7458', 3))),
    part('head<trunk', [14, 290], at([16, 286, -8], shape('-28,0 -30,50 0,70 32,56 34,10 10,-6', '#2A2428'), shape('0,50 30,54 66,36 98,4 108,-24! 72,0 30,10 4,18', BONE, line('24,26 66,16 102,-14'), line('44,46 40,12|60,38 56,8', INK, 1.6, 0.4)),
      disc(16, 38, 12, '#A8884C', dot(16, 38, 8, BILE), dot(19, 41, 3, '#FFFFFF')), glow(16, 38, 32, BILE), shape('-26,60! -22,100! 26,104! 32,62!', '#2E3028', band('-28,70 34,72', '#7A3428', 8)), shape('-64,52! -20,66 30,68 72,60! 30,54 -20,52', '#2E3028'))),
    arm('near', '-26,258,28 -46,210,22 -6,192,16', { colour: waxed, skin: '#8A7458', hand: 'claw', cuff: '#8A7458' }),
  ],
};

const ivory = '#EEE2C8';
export const false_prophet = {
  id: 304, names: ['假先知', 'False Prophet'], rim, motion: 'caster', scale: 1.04, light: '#FFD060',
  parts: [
    part('wheel<head', [6, 346], at([6, 346], glow(0, 0, 104, '#FFD060', 0.6), repeat(16, (i) => i % 7 !== 3 && at([0, 0, i * 22.5], shape(`56,7! ${i % 2 ? 76 : 94},0! 56,-7!`, GOLD))), band(repeat(22, (i) => polar(90 + i * 15, 56)).join(' '), GOLD, 5))),
    part('tail', [-60, 24], tube('-40,22,30 -110,18,22 -156,40,14 -150,80,8 -172,104,0', '#7A1C24', weave('scales'))),
    part('cloak<trunk', [-10, 286], shape('6,296 -44,290 -72,200 -112,30! -60,14 0,30', '#6A2458', line('-50,220 -66,120 -84,36'), band('-112,38 -60,22 0,36', GOLD, 6))),
    arm('far', '28,272,28 66,244,26 104,262,14', { colour: ivory, skin: '#9A8A94', holdsOver: true, holds: at([18, 18, 10], at([0, 14, 0, 0.8], flame(EMBER)), shape('-42,10! 0,-6! 42,10! 42,2! 0,-14! -42,2!', '#6A2458'), shape('-38,12! -18,20 0,8! 18,20 38,12! 0,-5!', ivory)) }),
    part('skirt', [0, 180], shape('-34,196 32,196 48,100 70,6! 0,0 -72,6! -50,100', [ivory, '#9A8478'], line('-18,170 -30,80 -40,10'), band('-72,16 0,10 70,16', GOLD, 9), flat('-80,0 80,0 70,44~ -76,40', '#2A1420', 0.45)),
      shape('0,196! 26,196! 40,60! 24,40! 6,58!', BLOOD, [150, 114, 78].map((y) => eye(15 + (196 - y) / 16, y, 6.5, GOLD, 0)))),
    part('trunk', [0, 186], shape('-34,184 -44,266 -20,296 22,296 42,266 32,184', ivory, band('-10,300 12,250! 36,296|12,250 13,184', BLOOD, 14)), tube('-34,190,12 32,190,12', GOLD), gem(12, 250, 8, '#A070F0')),
    part('head<trunk', [6, 298], at([6, 298, 2], shape('-30,-6 -34,50 -8,80 26,76 38,50 24,-6', '#3A1830'),
      shape('-6,56 16,68 38,58 40,30 30,2 18,-2 0,18', ['#FFF0B0', GOLD], line('4,42 12,46 21,41|29,41 34,45 39,42', INK, 3.4, 1), line('26,38 31,26! 25,24', INK, 2), line('9,20 22,11 34,19', INK, 3, 1), line('12,40 11,22', BLOOD, 3)), eye(22, 57, 5, '#FF4030', 90),
      tube('-6,66,16 -30,76,15 -46,54,12 -32,36,8 -22,48,0', BONE, line('-18,62 -20,84|-32,64 -48,72|-36,50 -52,42')))),
    arm('near', '-26,272,30 -40,222,28 6,216,14', { colour: ivory, skin: '#9A8A94', hand: 'claw', lowerMarks: shape('-52,226 -8,226! -12,180 -30,146! -50,186', ivory, band('-9,228 -14,180 -32,146', GOLD, 6)) }),
  ],
};

const coal = '#3A2A2E';
const [houndFar, houndNear] = beastLegs({ front: 50, back: -96, height: 168, width: 23 }, { colour: coal, foot: 'paw', cover: weave('stone', EMBER, 0.9, 0.8) });
export const ember_hound = {
  id: 305, names: ['余烬猎犬', 'Ember Hound'], rim, motion: 'beast', light: EMBER,
  parts: [
    part('tail<trunk', [-122, 190], at([-186, 254, 16, 0.8], flame(EMBER, '#FFE070')), tube('-118,188,16 -162,194,10 -184,224,7 -186,258,5', coal)),
    houndFar,
    part('mane<trunk', [20, 210], [[-76, 194, 0.55], [-40, 196, 0.8], [0, 206, 1.1], [44, 220, 1.35], [84, 240, 1]].map(([x, y, size]) => at([x, y, 22, size], flame(EMBER, '#FFE070')))),
    part('trunk', [-30, 170], shape('-130,180 -100,208 -40,200 30,226 84,254 116,210 96,146 50,112 -6,128 -56,168 -112,150', coal,
      flat('-30,180 30,196 44,140 4,134', '#FFB040'), glow(10, 164, 66, EMBER, 0.9), line('-22,196 -26,168 -16,140|-4,202 -8,164 2,128|14,206 10,164 20,122|32,206 28,160 38,118', '#2A1C20', 11), vein('-100,200 -80,190! -66,196! -48,184', EMBER, 2)),
    tube('66,244,16 84,204,18 112,182,16', IRON), [[68, 236, 70], [80, 208, 110], [100, 188, 150]].map((place) => at(place, shape('-6,4! 0,24! 6,4!', STEEL)))),
    houndNear,
    canineHead([116, 238, -12, 0.8], { coat: '#463034', eyes: '#FFD040', maw: '#FF9A30', ruff: '', ears: 1.3, inside: vein('-20,20 0,8! -6,-8! 10,-22|70,24 90,16', EMBER, 2.4), over: [glow(80, -26, 56, EMBER, 0.6), tube('8,36,14 -24,46,11 -56,38,0', BONE)] }),
  ],
};

const BITTER = '#A8F070';
export const wormwood = {
  id: 306, names: ['苦艾星', 'Wormwood'], rim: '#E8FFC0', motion: 'spirit', light: BITTER, skeletal: true,
  parts: [
    part('mane<trunk', [0, 230], at([-20, 250, 44, 2.7], flame('#48A860', BITTER)), at([-50, 200, 78, 1.7], flame('#48A860', BITTER))),
    part('wheel<trunk', [0, 220], at([0, 220], repeat(14, (i) => at([0, 0, (i * 360) / 14], facet(`70,20 ${i % 2 ? 122 : 158},0 70,-20`, i % 2 ? '#4A6A48' : ['#F0FFC0', '#7AA848'], flat('60,0! 170,0! 60,-30!', INK, 0.25)))))),
    part('skirt<trunk', [0, 150], [[-34, 76], [4, 44], [38, 88]].map(([x, y]) => [tube(`${x},150,12 ${x + 2},${y + 30},4 ${x},${y},11`, [BITTER, '#48A860']), glow(x, y, 26, BITTER)])),
    part('trunk', [0, 220], disc(0, 220, 88, '#44504A', weave('stone', INK, 0.6, 1.2), [[-52, 256, 13], [-60, 200, 9], [-20, 288, 8]].map(([x, y, r]) => dot(x, y, r, INK, 0.35)), vein('-84,230 -56,226! -44,206! -52,170|-10,306 0,280! -12,266|60,286 48,268', BITTER, 2.6))),
    part('head<trunk', [10, 220], line('-26,256 0,252 22,236|42,236 58,250 76,252', INK, 8, 1), eye(0, 234, 17, BITTER, -16), eye(58, 234, 12, BITTER, 16), line('-4,220 -8,190 -4,160|62,222 64,200 60,180', BITTER, 4), line('32,232 42,206! 30,202', INK, 3.4),
      shape('2,168! 14,188 32,192 50,186 56,168! 32,172', ['#F0FFC0', BITTER]), fangs('10,188 52,188', 5, -12, '#44504A'), glow(30, 178, 44, BITTER, 0.5)),
  ],
};

const rider = (...marks) => at([-8, 74, 0, 0.92], marks);
const warPlate = '#8A2428';
export const red_rider = {
  id: 307, names: ['红马骑士', 'Red Rider'], rim, motion: 'rider', scale: 1.02, light: EMBER,
  parts: [
    part('cloak<trunk', [-20, 336], shape('-8,346 -60,344 -120,316 -190,310~ -160,250~ -90,232 -30,250', ['#3A2430', '#1B1420'], line('-50,326 -110,290 -164,280', BLOOD, 3))),
    horse({ coat: '#C03C2C', tail: at([-126, 216, 104, 1.25], flame(EMBER, '#FFE070')), width: 27,
      over: shape('-72,238! 40,240! 44,166! 16,148! -14,162! -44,146! -76,166!', '#2A2030', weave('mail', STEEL, 0.3), band('44,170! 16,153! -14,167! -44,151! -76,170!', GOLD, 5)) }),
    horseHead({ coat: '#C03C2C', eyes: '#FFE070', mane: [[48, 246], [70, 284], [98, 316]].map(([x, y]) => at([x, y, 46, 0.8], flame(EMBER, '#FFE070'))),
      over: [shape('140,340! 172,322 204,268! 186,270 170,304 146,318', IRON), shape('162,326! 196,358! 176,314!', STEEL), band('186,236 184,268|184,244 120,250 50,274', '#2A2030', 3.5)] }),
    leg('thigh', '-8,246,38 36,208,27 20,146,20', { colour: IRON, lower: warPlate, cuff: GOLD, parent: 'mount' }),
    part('trunk<mount', [-8, 246], rider(shape('-30,180! -32,226 -46,272 -20,298 24,298 48,268 36,226 32,180!', warPlate, line('20,292 26,256 16,222'), band('-32,226 14,216! 38,228|-32,206 14,196! 36,208', GOLD, 3)), gem(22, 262, 6, EMBER))),
    part('head<trunk', [-2, 348], rider(at([6, 296], at([-4, 70, 30, 0.7], flame(EMBER, '#FFE070')), tube('22,62,12 46,76,9 48,106,0', IRON),
      shape('-26,0! -28,56 2,78 34,60 42,34! 36,-4! 16,-10!', warPlate, flat('0,46! 24,40! 42,46! 42,34! 29,32! 28,6! 21,6! 20,32! 2,36!', INK), band('-28,54 22,52! 40,56', GOLD, 3)), eye(12, 39, 6, '#FFE070'), eye(35, 39, 3.4, '#FFE070', 14), tube('-12,58,15 -42,68,12 -50,96,7 -40,118,0', IRON)))),
    arm('near', '-30,322,28 -56,280,22 -20,258,18', { colour: IRON, lower: warPlate, cuff: GOLD, holds: at([0, 0, -20], sword(236, { width: 13, blade: '#C8B0A8' }, vein('34,0 190,0', EMBER, 3))),
      upperMarks: [shape('-52,334! -74,366! -36,344!', STEEL), shape('-60,320 -40,348 -10,338 -8,310! -34,300 -62,300!', warPlate, band('-62,304 -34,304 -6,314', GOLD, 4))] }),
  ],
};

const ashen = '#B4C0AC';
const GHOST = '#A8F0D0';
const shroud = ['#4A5058', '#1E2028'];
export const pale_rider = {
  id: 308, names: ['灰马骑士', 'Pale Rider'], rim: '#E0FFF0', motion: 'rider', scale: 1.02, light: GHOST,
  parts: [
    part('cloak<trunk', [-20, 336], shape('-6,350 -50,346 -100,300~ -196,290~ -150,236~ -80,214 -20,240', shroud, line('-44,320 -96,270 -150,256'))),
    horse({ coat: ashen, width: 19, tail: shape('-124,226 -160,214~ -196,150~ -186,80! -156,140~ -128,200', ['#DCF0E4', '#5A8078']),
      inside: [flat('-62,206 44,210 50,160 -10,150 -54,168', '#1E2828'), glow(-4, 180, 60, GHOST, 0.8), line('-48,216 -54,186 -44,158|-28,216 -34,182 -24,148|-8,216 -14,180 -4,144|12,216 6,180 16,144|32,216 26,180 36,146', ashen, 11)] }),
    horseHead({ coat: ashen, skull: BONE, eyes: GHOST, mane: shape('126,338 84,332~ 40,290~ 14,236 60,250', ['#DCF0E4', '#5A8078']),
      inside: [flat('144,312 164,316 172,296 154,292', INK), line('178,258 186,264|184,250 192,256|190,242 198,249|196,236 203,243', INK, 2.4, 1), flat('176,292 196,268 188,270', INK)] }),
    part('skirt<mount', [-8, 246], shape('-46,262 20,262 52,220 46,176~ 4,190~ -60,212', shroud, line('-10,246 16,220 24,190')), tube('36,180,9 28,138,8 52,126,5', BONE)),
    part('trunk<mount', [-8, 246], rider(shape('-36,180 -46,266 -20,298 22,296 42,262 30,180', shroud, flat('4,286 34,280 28,226 12,216', INK), line('8,272 20,268 32,272|8,258 20,254 31,258|10,244 20,240 29,244', BONE, 4.5)), chain([-32, 196], [30, 194], 9, 6, STEEL, 5))),
    part('head<trunk', [-2, 348], rider(at([8, 296, -6], shape('-34,-8 -38,44 -54,78! -8,92 30,80 54,50! 42,36 40,-4 4,-16', shroud), shape('48,52! 18,64 -2,42 2,4 30,-6 40,20', ['#120E16', '#120E16']), at([10, 4, 0, 0.78], jawbone(), skull(GHOST).slice(1)), shape('-10,10 -8,54 20,76 54,50! 20,58 2,42', '#4A5058')))),
    arm('near', '-28,322,28 -54,282,24 -16,264,11', { colour: '#3A4048', skin: BONE, holds: at([0, 0, -4, 1, 0.9], scythe(90, 268, '#C8E8DC', vein('264,-20 264,-60 248,-110', GHOST, 2))) }),
  ],
};

const abyss = '#3C3048';
const demonLeg = { colour: abyss, lower: '#54445C', foot: 'paw', cuff: GOLD, cover: weave('scales', EMBER, 0.3) };
const abyssWing = (membrane) => batWing('#2A2030', membrane, vein('-20,120 -60,150 -110,180|-30,104 -80,110 -130,112|-20,80 -60,60 -100,50', EMBER, 1.6));
export const abaddon = {
  id: 309, names: ['亚巴顿', 'Abaddon'], rim, motion: 'warrior', scale: 1.16, light: EMBER,
  parts: [
    part('offWing<trunk', [30, 270], at([36, 250, -8, -0.92, 0.86], abyssWing(['#8A2428', '#34121E']))),
    part('wing<trunk', [-30, 266], at([-34, 244, 14, 1.06, 1], abyssWing(['#C0402C', '#4A1424']))),
    part('tail', [-30, 160], stingTail([[-48, 150], [-76, 126], [-108, 110], [-140, 108], [-168, 122], [-186, 146], [-186, 172]], 20, abyss, EMBER)),
    arm('far', '46,274,36 84,236,28 126,250,21', { colour: abyss, lower: '#54445C', cuff: GOLD, hand: 'claw', holdsOver: true,
      holds: at([30, 58], glow(0, 0, 76, EMBER, 0.7), at([0, -6, 0, 0.6], flame(EMBER)), tube('0,6,6 0,-40,6', GOLD), facet('0,-24 17,-24 17,-30 9,-30 9,-35 17,-35 17,-41 0,-41', GOLD), disc(0, 16, 15, GOLD, dot(0, 16, 8))) }),
    leg('offLeg', '18,168,52 70,124,34 42,74,23 62,24,21', demonLeg), leg('leg', '-20,166,56 0,106,36 -54,70,24 -54,24,22', demonLeg),
    part('skirt<trunk', [0, 184], shape('-14,180 36,180 40,110 30,56~ -6,70 -14,120', BLOOD, line('10,160 14,80', GOLD, 2)), shape('-44,188! -4,184! -12,140! -36,118! -62,146!', '#54445C', band('-10,142! -36,122! -62,149!', GOLD, 3)), shape('26,186! 44,188! 64,148! 46,130! 32,146!', '#54445C')),
    part('trunk', [0, 178], at([0, -4, 0, 1.36, 1.03], chest('#54445C', band('-36,250 -6,232 18,244! 34,234 48,250|-30,214 16,204! 36,216', GOLD, 2.6), vein('18,262 4,286|18,262 36,284|18,262 16,212|18,262 -12,262', EMBER, 2))),
      disc(24, 266, 15, ['#FFE070', EMBER], dot(24, 266, 10)), glow(24, 266, 50, EMBER, 0.5), tube('-42,184,16 0,178,16 42,184,16', '#2A2030'), at([12, 160, 0, 0.46], skull(EMBER, GOLD).slice(1))),
    part('head<trunk', [14, 298], at([16, 296, -5], at([4, 70, 10, 0.75], flame(EMBER, '#FFE070')), tube('26,58,16 56,66,13 70,94,8 58,124,0', '#2A2030'),
      face('#B8A8A8', '#FFB030', { mouth: [flat('6,22 22,19 37,21 33,4 14,4', '#FF8A30'), fangs('8,21 37,20', 5, -11)] }), shape('-28,-2! -30,52 -14,66 0,52! -2,26 10,-10! -10,8', '#54445C'),
      at([6, 55, 2, 1.08], crown()), tube('-16,52,20 -52,58,17 -70,90,11 -56,130,0', '#2A2030', band('-36,42 -34,72', GOLD, 4)))),
    arm('near', '-44,272,42 -84,220,31 -50,178,24', { colour: abyss, lower: '#54445C', cuff: GOLD,
      holds: at([0, 0, -20], [90, 140, 190].map((x) => at([x, 6, 36, 0.5], flame(EMBER))), sword(262, { width: 15, blade: '#4A3C50' }, vein('34,0 80,4 120,-4 170,3 230,0', EMBER, 3.4))),
      upperMarks: [tube('-62,290,16 -88,312,9 -92,340,0', BONE), tube('-42,298,13 -50,322,7 -44,342,0', BONE), shape('-82,270 -56,304 -18,296 -14,266! -46,250 -84,246!', '#54445C', band('-84,251 -46,255 -12,270', GOLD, 4))] }),
  ],
};
