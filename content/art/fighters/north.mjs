import {
  BONE, GOLD, INK, IRON, STEEL, WOOD, arm, at, axeBit, band, beastLegs, bodice, canineHead, chain, chest, club, darker, disc, dot, eye, face, facet, fangs,
  featherWing, flame, flat, gem, glow, jawbone, leg, line, oval, part, repeat, roundShield, shaft, shape, skull, spear, sword, tube, vein, weave,
} from './kit/index.mjs';

const rim = '#D8FFF4';
const FROST = '#7FE8FF';
const ICE = ['#F0FCFF', '#5FA8D8'];

const shard = (x, y, turn, size) => at([x, y, turn, size], facet('-11,0 -13,36 0,70 12,30 10,0', ICE, flat('0,70! 2,0! -20,0! -20,40!', '#3E78B4', 0.45)));

const wolfCoat = '#B4CADC';
const [wolfFar, wolfNear] = beastLegs({ front: 52, back: -100, height: 150, width: 27 }, { colour: '#93AEC8', foot: 'paw', cover: weave('fur') });
export const frost_wolf = {
  id: 101, names: ['霜狼', 'Frost Wolf'], rim, motion: 'beast', light: FROST,
  parts: [
    part('tail<trunk', [-128, 172], shape('-120,186 -170,196~ -222,176~ -256,122!  -214,132~ -170,144~ -126,156', ['#F0F8FF', '#7C9CC0'], weave('fur'))),
    wolfFar,
    part('trunk', [-30, 150], shard(-62, 184, 38, 0.6), shard(-28, 192, 30, 0.9), shard(8, 206, 24, 1.15), shard(42, 216, 12, 0.8),
      shape('-138,164 -104,192^ -40,196~ 30,222 96,200 108,140~ 60,98~ -10,112^ -70,132 -120,126', wolfCoat, weave('fur'), flat('-150,200 40,240 60,190~ -30,166~ -140,160', '#4C6C9C', 0.55))),
    wolfNear,
    part('ruff<trunk', [70, 180], shape('20,214~ 70,236 120,214 132,160~ 98,104~ 52,132~ 24,172~', ['#FFFFFF', '#9DB8D4'], weave('fur'))),
    canineHead([108, 196, -10, 0.88], { coat: wolfCoat, eyes: FROST, inside: flat('-40,50 60,50 120,24 70,18 30,30 -40,0', '#4C6C9C', 0.6) }),
  ],
};

const deadFlesh = '#7C9C94';
const wrapped = { colour: '#3E4A48', lower: '#6A6A58', cuff: '#9A9478' };
export const draugr = {
  id: 102, names: ['冢中尸', 'Draugr'], rim, motion: 'warrior', light: FROST,
  parts: [
    part('cloak<trunk', [-10, 286], shape('6,296 -44,290 -74,230 -112,110~ -60,84~ -10,120', '#2E4444', line('-44,260 -66,180 -86,116|-30,220 -40,160 -46,104'))),
    leg('offLeg', '14,172,36 48,102,24 46,22,19', wrapped), leg('leg', '-12,172,38 -24,96,24 -58,22,19', { colour: '#3E4A48', lower: BONE, foot: 'bare' }),
    part('trunk', [0, 180],
      shape('-32,190 -42,262 -16,296 30,290 50,258 36,200 50,132~ -46,126', '#68747C', weave('mail', INK, 0.55),
        flat('6,262 40,264^ 34,214^ 4,220^', INK), line('8,254 22,250 38,256|8,242 22,238 36,244|8,230 20,226 33,232', BONE, 5), glow(22, 240, 34, FROST, 0.6)),
      tube('-34,188,14 2,182,14 38,188,14', WOOD), disc(14, 184, 9, '#7E9A6A'),
      shape('-54,272~ -30,306 20,304 46,284~ 6,270~', '#6A5A4C', weave('fur'))),
    part('head<trunk', [18, 292], at([22, 292, -8],
      shape('-16,56 -34,30~ -50,-14~ -14,6', '#C4CCC4'), shape('4,6 34,4^ 30,-22! 20,-44^ 8,-20^', '#C4CCC4'), at([0, -4, -6], jawbone('#A4B8A8')), skull(FROST, '#A4B8A8'),
      tube('24,68,12 44,80,9 48,100,1', darker(BONE)), shape('-27,44! -20,72 6,88 32,74 41,48! 28,50! 27,32! 22,50!', IRON, weave('stone', '#B0703A', 0.8), band('-28,49 8,54 42,52|8,56 6,88', '#7E9A6A', 6)),
      tube('-12,64,16 -40,72,13 -52,96,8 -44,120,0', BONE, line('-28,60 -24,76|-44,68 -36,82')))),
    arm('far', '32,270,22 56,224,17 86,216,15', { colour: deadFlesh, holdsOver: true, holds: at([6, -6, -6],
      roundShield(66, '#7A3A34', IRON, flat('0,0! 70,0! 70,70! 0,70!', BONE, 0.6), flat('0,0! -70,0! -70,-70! 0,-70!', BONE, 0.6), line('-24,60 -24,-60|24,60 24,-60|0,60 0,-60'), line('34,50 22,30! 30,20! 16,4', INK, 5, 1)), disc(2, 0, 14, IRON)) }),
    arm('near', '-26,268,26 -62,222,18 -40,180,15', { colour: deadFlesh, cuff: '#9A9478',
      holds: at([0, 0, -32], sword(170, { blade: '#7C8C94', hilt: '#7E9A6A', width: 11 }, weave('stone', '#A0582A', 0.9), flat('90,14! 98,3! 106,14!', INK), flat('126,-14! 132,-3! 140,-14!', INK))) }),
  ],
};

const plumage = '#34385C';
export const raven = {
  id: 103, names: ['食腐鸦', 'Carrion Raven'], rim, motion: 'flier', light: '#FF5A48', skeletal: true,
  parts: [
    part('offWing<trunk', [26, 246], at([26, 236, -42, 0.92], featherWing('#262844', '#14142A'))),
    part('tail<trunk', [-56, 170], repeat(5, (i) => at([-50, 176, 196 + i * 11], shape('0,8 70,15 128,0! 70,-13 0,-8', i % 2 ? plumage : '#262844', line('10,0 116,0'))))),
    leg('offLeg', '14,170,26 30,128,11 62,108,10', { colour: plumage, lower: '#8C8478', foot: 'talon' }),
    part('trunk', [0, 200], shape('-76,166 -40,226 20,266 70,262 84,214~ 44,158~ -20,142^', plumage, weave('scales', '#8C98D8', 0.45, 1.2))),
    leg('leg', '-12,166,32 -6,118,12 22,88,11', { colour: plumage, lower: '#A49C8C', foot: 'talon' }),
    part('jaw<head', [104, 274], shape('98,282 140,270 178,246! 134,252 98,260', '#8C8478'), line('150,256 152,236 148,222', '#A02A34', 3), disc(148, 214, 9, BONE, dot(151, 213, 4, '#3E78B4'))),
    part('head<trunk', [56, 250], shape('24,258~ 30,300~ 72,322 108,308 116,272 98,246~ 72,214~ 40,230', '#3C4068', weave('fur', '#8C98D8')),
      shape('62,306 88,320 122,310 168,298 200,264! 160,276 106,274 76,280', BONE, line('118,300 134,297', INK, 4, 1), line('92,320 98,308! 92,302|108,276 112,290', INK, 2), flat('74,302 90,306 104,296 96,284 80,286', INK)), eye(90, 295, 8, '#FF5A48')),
    part('wing<trunk', [-2, 232], at([0, 222, 12, 1.08], featherWing('#444A7C', '#1A1A34'))),
  ],
};

const stone = '#7E8A84';
const MOSS = ['#9CC060', '#3E6A3A'];
const toadstool = (x, y, turn, size) => at([x, y, turn, size], tube('0,0,8 0,18,6', BONE), shape('-16,16! -9,29 9,29 16,16!', '#D0583E', dot(-5, 23, 2.5, BONE), dot(6, 22, 2, BONE)));
const trollLimb = { colour: stone, cover: weave('stone', INK, 0.5), foot: 'bare' };
export const troll = {
  id: 104, names: ['苔岩巨魔', 'Moss Troll'], rim, motion: 'brute', light: '#C8F078', skeletal: true,
  parts: [
    arm('far', '56,268,58 108,190,44 124,104,40', trollLimb),
    leg('offLeg', '14,128,66 52,80,48 42,30,40', trollLimb), leg('leg', '-42,128,72 -44,76,52 -76,30,42', trollLimb),
    part('trunk', [-10, 130], facet('-84,290 -92,346 -58,362 -34,320', '#66706E'), facet('-40,320 -30,384 4,376 20,326', '#66706E'),
      shape('-78,116 -108,210 -84,304 -10,346 62,318 92,250 82,170 52,112', stone, weave('stone', INK, 0.5, 1.4), flat('10,230 70,230 90,160 40,110 -10,150', '#C4C8AC', 0.45), line('0,232 36,220 76,236|44,160 48,156 52,162'), vein('20,206 20,176|20,200 34,192! 20,184', '#C8F078')),
      shape('-112,232 -92,308^ -12,354^ 60,326~ 10,304~ -50,276~', MOSS, weave('fur')), toadstool(-70, 322, 34, 1.1), toadstool(-96, 286, 60, 0.8), toadstool(26, 342, -10, 0.9),
      shape('-84,138 -10,128 62,132 54,84~ -10,66~ -84,92', '#5E4630', weave('fur'), band('-88,134 -10,122 66,128', '#A08A5A', 8))),
    part('head<trunk', [66, 280], shape('52,296 8,318! 26,282 50,270', stone),
      shape('44,290 66,326 108,326 128,300 130,262 100,236 56,246', stone, flat('70,304 130,304 130,284 72,282', INK, 0.5)), shape('44,306^ 70,336^ 112,332~ 80,318~', MOSS),
      line('72,304 90,300 104,292|114,294 128,300', INK, 6, 1), eye(90, 290, 7, '#E8F070'), eye(121, 290, 4.5, '#E8F070', 12),
      shape('60,262 96,256 138,260 134,228~ 96,214~ 62,234', '#6C7872', weave('fur')), tube('80,254,12 78,270,9 84,284,0', BONE), tube('130,256,10 136,270,7 134,282,0', BONE),
      shape('106,294 122,282 138,264 124,254 104,264', '#9A9488')),
    arm('near', '-44,262,70 -84,188,50 -44,124,42', { ...trollLimb, upperMarks: shape('-84,268^ -50,304^ -8,278~ -46,258~', MOSS), holds: at([0, 0, -17], club(210, WOOD, flat('150,30 230,30 230,0^ 170,8^', '#6C9A48'))) }),
  ],
};

const coin = (x, y) => disc(x, y, 8, ['#FFF0B0', GOLD], line(`${x},${y - 4} ${x},${y + 4}`, INK, 2));
const dwarfLeg = { colour: '#4A3C54', lower: '#5E3D2E', cuff: '#9A7048' };
export const dwarf_thief = {
  id: 105, names: ['窃金矮人', 'Dwarf Thief'], rim, motion: 'warrior', light: '#FFD060',
  parts: [
    part('cloak<trunk', [-20, 196], glow(-80, 250, 80, '#FFD060', 0.5), [[-104, 250], [-88, 260], [-70, 256], [-96, 272], [-78, 274]].map(([x, y]) => coin(x, y)),
      at([-54, 250, -24], shape('-14,30! 14,30! 9,12 2,6! 2,-10! -2,-10! -2,6! -9,12', GOLD)),
      shape('-20,206 -44,246! -80,238 -118,248! -120,222 -152,170 -138,110 -76,92 -26,124', '#A0805A', weave('quilt', INK, 0.15), line('-112,222 -120,190|-84,222 -88,186'), band('-124,224 -80,216 -30,216', WOOD, 6), facet('-132,160 -102,164 -100,134 -128,130', '#6A7A5A')), coin(-128, 92), coin(-140, 62)),
    arm('far', '30,176,28 66,150,24 98,172,20', { colour: '#3E6A4C', lower: '#D8A078', holds: [tube('6,8,3 6,20,3', GOLD), gem(6, 32, 11, '#F04860')] }),
    leg('offLeg', '16,90,42 44,58,32 40,24,27', dwarfLeg), leg('leg', '-18,90,44 -30,54,32 -52,24,27', dwarfLeg),
    part('trunk', [0, 96], shape('-46,72! -50,130 -36,186 10,202 48,176 58,120 52,72^', '#3E6A4C', weave('quilt')), tube('-48,106,17 4,98,17 56,106,17', '#3A2A26'), facet('8,112 34,114 34,88 8,86', GOLD, flat('15,105! 27,106! 27,95! 15,94!', INK))),
    part('head<trunk', [14, 190], at([14, 180, -4, 1.12], face('#E0A880', '#FFE070'),
      shape('-16,36 0,24 24,24 42,24 50,-6~ 34,-52! 22,-70~ -4,-36~ -20,2', ['#E8843C', '#9A3A1E'], line('6,10 8,-20 18,-48|34,6 34,-20 26,-50|-8,14 -6,-10'), band('10,-44 40,-42', GOLD, 6)),
      tube('26,24,12 8,18,12 -6,22,1', '#F09A4C'), tube('30,24,11 44,19,10 56,26,1', '#F09A4C'), oval(31, 30, 10, 8, '#E08A6A'),
      shape('-28,20! -32,62 -44,84 -76,78! -46,106 0,98 32,76 46,50! 14,54 -10,48', '#2E5240', line('-30,86 -8,80 10,66'), band('46,52 14,56 -10,50 -26,22', '#8A6A44', 6)), disc(-76, 74, 6, GOLD))),
    arm('near', '-26,170,32 -56,132,26 -22,110,21', { colour: '#3E6A4C', lower: '#D8A078', cuff: GOLD, holds: at([0, 0, -8],
      shape('14,8! 60,6 96,16 124,40! 108,2 64,-14 14,-8!', ['#FFFFFF', STEEL], line('20,0 66,-3 104,14')), shaft(-22, 12, '#3A2A26'), tube('15,16,6 15,-16,6', GOLD)) }),
  ],
};

const WISP = '#8CFFB8';
const hagSkin = '#9CB49C';
export const fen_witch = {
  id: 106, names: ['冰沼女巫', 'Fen Witch'], rim, motion: 'caster', light: WISP, skeletal: true,
  parts: [
    part('cloak<trunk', [-10, 260], shape('10,280 -56,270 -92,190 -140,50~ -70,20~ 0,60', '#24343C', line('-60,220 -90,130 -112,60'))),
    arm('far', '34,244,26 72,204,19 116,222,13', { colour: '#34484C', lower: hagSkin, holds: [
      tube('-6,-216,7 4,-100,9 -2,0,9 8,70,9 -8,110,8 6,146,8 40,150,6 52,128,2', '#54443A', weave('grain')), line('42,146 44,110', BONE, 2),
      at([46, 86, 0, 0.72], flame(WISP)), at([42, 62, 0, 0.55], skull(WISP).slice(1)), tube('0,104,5 -24,128,3 -22,150,0', '#54443A')] }),
    part('skirt', [0, 170], shape('-40,190 34,190 52,100 76,10~ 0,4~ -84,10 -60,100', ['#3C5458', '#1A2830'], line('-20,160 -34,80 -46,14|14,150 20,80 30,14'), flat('-90,0 90,0 80,50~ -80,44', '#A8D8E0', 0.4)),
      shape('-44,186 38,186 46,120~ 10,84~ -54,116', '#56684A', weave('quilt'))),
    part('trunk', [0, 176], shape('-40,170 -58,230 -34,278 20,282 48,246 38,170', '#34484C'), tube('-42,178,9 0,170,9 40,178,9', '#A08A5A'),
      [-14, 6, 26].map((x) => tube(`${x},168,5 ${x + 2},142,4`, BONE)),
      shape('-66,226 -48,280 10,292 52,258~ 24,218~ -24,208~', '#4A4468', weave('scales', '#A0A0D8', 0.5))),
    part('head<trunk', [30, 268], at([36, 258, -10],
      shape('-10,66 -38,40~ -44,-30~ -14,-48! -2,10', ['#E8F0EC', '#8CA0A8'], line('-20,40 -26,0 -22,-30')), face(hagSkin, WISP, { mouth: line('14,18 24,13 34,17', INK, 4, 1) }),
      shape('25,42! 42,32 56,14! 38,22 25,24!', hagSkin), dot(40, 29, 2.2, '#56684A'),
      tube('14,74,7 28,104,6 22,134,1', darker(BONE)), tube('26,98,5 46,112,1', darker(BONE)),
      shape('-30,10! -36,56 -12,84 24,80 48,54! 14,58 -6,44', '#24343C', band('48,55 14,60 -8,45 -28,10', '#56684A', 4)),
      tube('-12,74,8 -26,104,7 -52,122,5 -58,148,0', BONE), tube('-24,100,6 -14,130,0', BONE), tube('-42,116,5 -72,116,0', BONE))),
    arm('near', '-24,246,28 -36,198,22 8,196,14', { colour: '#34484C', lower: hagSkin, hand: 'claw', cuff: '#56684A', holds: at([30, 14, 0, 0.42], flame(WISP)) }),
  ],
};

const blackSteel = '#4C4C68';
const greaves = { colour: '#2A2438', lower: blackSteel, cuff: GOLD };
export const valkyrie = {
  id: 107, names: ['堕落女武神', 'Fallen Valkyrie'], rim, motion: 'lancer', scale: 1.08, light: '#D080FF',
  parts: [
    part('offWing<trunk', [6, 272], at([6, 256, -30, 0.86], featherWing('#3A3050', '#181228'))),
    part('wing<trunk', [-20, 264], at([-20, 250, 22, 1.02], featherWing('#C8C4D8', '#2A1C40'))),
    part('hair<head', [-10, 340], tube('-10,344,22 -38,314,20 -50,270,16 -76,232,11 -84,200,1', '#E8D8A0', weave('quilt', INK, 0.5, 0.7))),
    leg('offLeg', '12,182,36 46,108,23 44,22,16', greaves), leg('leg', '-12,182,38 -28,102,24 -62,22,16', greaves),
    part('skirt<trunk', [0, 200], shape('-24,204 22,204 36,150 30,76~ -20,96~ -86,70 -50,150', '#5A2A64', line('-20,170 -40,120 -60,86|10,170 10,100')),
      shape('-22,208! 20,208! 42,160! 12,144! -14,156! -44,158!', blackSteel, weave('scales', STEEL, 0.6, 0.7), band('44,162! 12,147! -14,159! -46,160!', GOLD, 3))),
    part('trunk', [0, 196], at([0, 16, 0, 1, 0.95], bodice('#8C90AC', flat('-40,232! 40,232! 40,170! -40,170!', '#2A2438'), band('-24,238 12,228! 30,238', GOLD, 3), vein('4,286 12,270! 6,262! 14,246', '#D080FF', 2))), tube('-24,204,10 20,202,10', GOLD), gem(8, 202, 5, '#D080FF')),
    part('head<trunk', [4, 298], at([2, 300, -3, 0.88], at([14, 56, -30, 0.26], featherWing('#8C88A8')), face('#D8D0DC', '#E090FF', { soft: true, mouth: line('19,14 26,14 31,15', '#5A2A64', 4) }), line('12,32 13,16', '#5A2A64', 3),
      shape('-26,20! -28,58 -6,82 24,76 40,48! 27,52! 25,40! 20,52! 0,50! -4,18!', '#8C90AC', band('-28,54 0,56 40,54', GOLD, 4)), at([-12, 44, 14, 0.36], featherWing('#F0ECF8', '#8C88A8')))),
    arm('far', '20,276,20 46,234,16 78,232,14', { colour: '#D8D0DC', lower: blackSteel, holdsOver: true,
      holds: [roundShield(50, '#3A2450', GOLD, vein('12,26 -14,18 -20,-6 -2,-26 18,-20', '#D080FF', 3))] }),
    arm('near', '-18,276,22 -52,232,17 -24,196,14', { colour: '#D8D0DC', lower: blackSteel, cuff: GOLD, holds: at([0, 0, -7], spear(110, 170, '#D8B8FF', '#2A2438'), glow(196, 0, 54, '#D080FF', 0.5)),
      upperMarks: shape('-48,286! -22,296 0,284 -4,264! -24,256! -42,262!', '#8C90AC', band('-44,265 -24,259 -2,267', GOLD, 3)) }),
  ],
};

const giantSkin = '#6E9EC8';
const giantLeg = { colour: '#3A4460', lower: '#8A8C98', cuff: '#4A3830' };
export const frost_giant = {
  id: 108, names: ['霜巨人', 'Frost Giant'], rim, motion: 'brute', scale: 1.14, light: FROST,
  parts: [
    arm('far', '54,272,48 92,216,36 122,172,30', { colour: giantSkin, cuff: IRON, upperMarks: [shard(64, 286, -28, 0.7)] }),
    leg('offLeg', '22,160,58 60,98,42 56,26,34', giantLeg), leg('leg', '-26,160,62 -44,92,44 -76,26,35', giantLeg),
    part('trunk', [0, 168], at([0, -8, 0, 1.6, 1.04], chest(giantSkin, vein('-14,240 -14,204|-14,232 -4,224! -14,214', FROST, 2.4))),
      shape('-54,180 54,180 66,112~ 4,92~ -68,112', '#D8DCE0', weave('fur')), tube('-52,178,24 0,172,24 52,178,24', '#4A3830', weave('meander', GOLD, 0.6)), at([14, 150, 0, 0.56], skull(FROST).slice(1))),
    part('head<trunk', [20, 296], at([22, 290, -4, 1.06], shape('0,70 -30,62~ -54,6~ -12,0', ['#FFFFFF', '#9DB8D4']), face(giantSkin, '#E8FFFF'),
      facet('-14,36 0,24 22,25 40,24 48,-6 40,-40 33,-22 24,-76 14,-30 4,-54 -4,-16 -14,-28 -20,8', ICE, line('22,8 24,-56|4,10 4,-36|38,8 40,-24', '#3E78B4', 2.4), flat('14,17 26,20 36,16 26,9', INK)),
      shard(-16, 58, 26, 0.55), shard(30, 60, -20, 0.5), shard(-2, 62, 10, 0.72), shard(15, 62, -5, 0.9), tube('-25,54,10 6,59,10 37,56,10', IRON), gem(20, 58, 4, FROST))),
    arm('near', '-50,268,56 -92,208,40 -52,164,32', { colour: giantSkin, cuff: IRON,
      upperMarks: [shard(-76, 284, 52, 0.8), shard(-58, 294, 24, 1.05), shard(-38, 296, 2, 0.6), shape('-90,262~ -66,302 -24,302 -16,268~ -54,250~', '#D8DCE0', weave('fur'))],
      holds: at([0, 0, -8], shaft(-50, 214, '#4A3830', 13), at([176, 0, 0, 1.25], axeBit('#9CD8F4', line('0,-10 -6,-34! 8,-50', '#FFFFFF', 2.4))), shard(176, 6, 0, 0.7), shaft(160, 192, IRON, 19), glow(180, -50, 80, FROST, 0.35)) }),
  ],
};

const fenrirCoat = '#3A3C58';
const FETTER = '#F0C060';
const [fenrirFar, fenrirNear] = beastLegs({ front: 56, back: -150, height: 214, width: 48 }, { colour: fenrirCoat, foot: 'paw', cuff: GOLD, cover: weave('fur', '#9CA4D8', 0.4, 1.2) });
export const fenrir = {
  id: 109, names: ['芬里尔', 'Fenrir'], rim, motion: 'beast', scale: 1.04, light: FROST,
  parts: [
    part('tail<trunk', [-186, 250], shape('-170,262 -206,306~ -214,370~ -190,432! -254,400~ -284,330~ -256,258~ -196,222', ['#8C94C0', '#24243C'], weave('fur', '#C8D0F8', 0.4, 1.2))),
    fenrirFar,
    part('trunk', [-50, 220],
      at([-166, 384, -62], sword(150)), at([-92, 420, -76], sword(150, { hilt: IRON })), tube('-40,310,7 -56,420,6', WOOD), shape('-55,414! -96,440 -128,432! -100,414 -112,396! -51,384!', '#B0402F'),
      shape('-204,232 -166,280~ -80,300~ 10,366 110,330 134,220~ 70,136~ -30,158~ -100,188 -180,176', fenrirCoat, weave('fur', '#9CA4D8', 0.4, 1.2),
        vein('-88,270 -88,216|-88,258 -70,246! -88,232|-52,278 -52,218|-52,262 -34,280|-52,244 -32,262', FROST, 3.4)),
      chain([-10, 344], [-14, 160], 15, 0, FETTER, 10)),
    fenrirNear,
    part('ruff<trunk', [80, 280], shape('0,330~ 40,392~ 120,384 170,300 166,220~ 116,146~ 54,196~ 14,262~', ['#A4ACD0', '#34345A'], weave('fur', INK, 0.4, 1.3)),
      tube('52,366,22 62,290,24 104,228,24 160,216,20', IRON, weave('meander', FETTER, 0.8)), [[54, 340, 100], [62, 290, 120], [90, 242, 150]].map(([x, y, turn]) => at([x, y, turn], shape('-8,4! 0,34! 8,4!', STEEL)))),
    part('scarf<trunk', [118, 220], chain([118, 214], [104, 92], 11, 0, FETTER, 10), glow(106, 96, 40, FETTER, 0.6)),
    canineHead([124, 326, -8, 1.36], { coat: '#4A4E70', eyes: '#FFB030', maw: '#7A1C24', ears: 1.12,
      inside: [weave('fur', '#9CA4D8', 0.3), vein('34,12 12,18 -10,32|28,2 6,4 -16,14', FROST, 2.4)], over: [line('58,44 48,30|44,14 38,0', '#D0583E', 3), glow(84, -24, 44, FROST, 0.45)] }),
  ],
};
