// The parts of the card faces. A face is 300 × 400, and its frames have a margin of 10 for the shadow.
import {
    blur, circle, clip, darken, dial, grain, group, inked, lighten, linear, lozenge, medallion, mix,
    palette, path, place, plate, polar, polygon, radial, ramp, rays, rect, ribbon, shadow, sparkle, stars,
    stroked, svg,
} from '#art';

// At this density they all fit one atlas page, so that a card takes three draw calls.
const sharp = (width, height, content) => svg(width, height, content, { density: 1.55 });
const sheet = content => sharp(320, 420, place({ x: 10, y: 10 }, content));
const mirrored = content => content + place({ x: 300, flip: true }, content);
const OUTLINE = 'M18 2H282Q298 2 298 18V382Q298 398 282 398H18Q2 398 2 382V18Q2 2 18 2Z';
const PANEL = 'M14 214H286V372L272 386H28L14 372Z';

/** The picture's window tells the intent: a blade's point, a shield's shoulders, a dome. */
const WINDOWS = {
    attack: 'M14 214V62L62 14H238L286 62V214Z',
    skill: 'M14 214V30Q14 14 30 14H270Q286 14 286 30V214Z',
    god: 'M14 214V110Q14 14 150 14T286 110V214Z',
    tarot: 'M18 232V96Q18 44 96 34Q134 30 150 16Q166 30 204 34Q282 44 282 96V232Z',
};

const curl = (x, y, rotate, color, opacity = 0.85) => place({ x, y, rotate },
    path('M0 30C0 10 10 0 30 0M8 22c0-10 6-14 12-14 6 0 7 8 1 9-4 0-4-4-2-5', stroked(color, 1.8, opacity)));

/** A card's stock with a window cut out of it; the picture lies behind. */
function stock(window, [light, middle, dark], rim = 'gold') {
    const body = { fillRule: 'evenodd', fill: linear([[0, mix(middle, light, 0.1)], [0.5, mix(middle, dark, 0.35)], [1, mix(middle, dark, 0.6)]]) };
    return [
        path(OUTLINE, { ...stroked('#000000', 9, 0.6), filter: blur(3) }),
        clip(path(window), path(window, { ...stroked('#000000', 14, 0.55), filter: blur(5) })),
        path(OUTLINE + window, { ...body, filter: grain(0.5) }),
        plate(OUTLINE, { fill: 'none', rim, line: 3.5 }),
        plate(window, { fill: 'none', rim, line: 2.5 }),
    ].join('');
}

function textPanel(tone, outline = PANEL) {
    const [, middle, dark] = ramp(tone);
    return plate(outline, { fill: radial([[0, darken(mix(middle, dark, 0.6), 0.6)], [1, darken(dark, 0.75)]], { r: 0.8 }), line: 1.2 }) +
        mirrored(curl(20, 378, -90, mix(middle, palette.gold, 0.5), 0.35));
}

const background = tone => sheet([
    stock(WINDOWS[tone], ramp(tone)),
    tone === 'god' && mirrored(curl(12, 12, 0, palette.goldLight)),
]);
/** The rules' panel is a sprite of its own, so that a card in the hand, which prints no rules, can go without it. */
const panel = tone => svg(276, 176, place({ x: -12, y: -212 }, textPanel(tone)), { density: 1 });

/** A type's marks: its seal in the corner and the tag under the text, wide enough for its word at body size. */
const tag = (tone, seal, extra = '') => sheet([
    extra,
    plate('M84 383l15-16h102l15 16-15 16h-102Z', { fill: linear([ramp(tone)[1], ramp(tone)[2]]), line: 2 }),
    group({ filter: shadow({ dy: 2, radius: 2 }) }, medallion({ size: 54, x: 274, y: 27, icon: seal, tone })),
]);

const thorn = (x, y, side) => polygon([[x, y - 7], [x + 15 * side, y - 10], [x, y + 6]], inked('curse', 1.5));
const brambles = path(OUTLINE + WINDOWS.skill + PANEL, { fillRule: 'evenodd', fill: linear(['#4A2450', '#24122C', '#140A1A']) }) +
    path(PANEL, { fill: '#1C0E22' }) + plate(OUTLINE, { fill: 'none', rim: 'iron', line: 3.5 }) +
    mirrored(path('M12 390C-4 340 26 310 10 260S24 170 10 120 22 50 16 16', stroked(palette.ink, 8)) +
        [70, 110, 150, 185, 262, 365].map((y, i) => thorn(12, y, i % 2 ? -1 : 1)).join('') +
        path('M12 390C-4 340 26 310 10 260S24 170 10 120 22 50 16 16', stroked('#9A5CA4', 4)));

/** By rarity: starter, common, uncommon, rare, tarot. The hues are those of the glow. */
const RARITIES = ['#C4B294', '#9CC08C', '#E8A858', '#B896E4', '#F0D490'];
const nameRibbon = color => sharp(330, 60, group({ filter: shadow({ dy: 3, radius: 2 }) },
    ribbon({ x: 2, y: 2, width: 326, height: 52, tone: [color, lighten(color, 0.25), darken(color, 0.45)] })));

/** One gem for each step of rarity. */
const gems = (color, count) => sharp(110, 32, Array.from({ length: count }, (_, i) =>
    place({ x: 55 + (i - (count - 1) / 2) * 25, y: 16 },
        lozenge({ x: 0, y: 0, radius: 14 }),
        lozenge({ x: 0, y: 0, radius: 9.5, tone: [lighten(color, 0.7), color, darken(color, 0.5)] }),
        sparkle({ x: -2, y: -3, radius: 5 }))));

const leaf = (x, y, rotate) => place({ x, y, rotate }, path('M0 0C-8-8-6-19 0-26 6-19 8-8 0 0Z', inked(['#EAFFB8', '#8CC838', '#3C6A1C'], 1.6)));
const laurel = mirrored([0, 1, 2, 3, 4].map(i => leaf(9, 192 - i * 20, -24) + leaf(9, 186 - i * 20, 30)).join('') +
    path('M9 196V98', stroked(palette.gold, 2.5)));

const NIGHT = ['#4A4890', '#24245C', '#0C0C28'];
const sunburst = (x, y, radius) => polygon(
    Array.from({ length: 32 }, (_, i) => polar(x, y, i % 2 ? radius * 0.74 : radius, i * 11.25)), inked('gold', 1.6));

const tarotFrame = sheet([
    stock(WINDOWS.tarot, ['#FFFBEA', '#EBD9A8', '#B08A48']),
    plate('M18 232H282V370L268 384H32L18 370Z', { fill: radial([NIGHT[1], NIGHT[2]], { r: 0.7 }), line: 1.5 }),
    stars({ x: 24, y: 260, width: 252, height: 118, count: 26, size: 0.7, color: '#8C8CD0' }),
    mirrored(curl(11, 11, 0, palette.goldDark) + sparkle({ x: 62, y: 20, radius: 8, color: palette.goldDark })),
    group({ filter: shadow({ dy: 3, radius: 2 }) }, sunburst(150, 24, 33)),
    circle(150, 24, 23, { fill: radial(NIGHT), stroke: palette.ink, strokeWidth: 1.5 }),
    lozenge({ x: 150, y: 388, radius: 9 }),
]);

/** The name's ribbon across a tarot, apart from its frame, since the fan prints the name up the edge instead. */
const tarotRibbon = sharp(320, 60, place({ x: 10, y: -199 }, group({ filter: shadow({ dy: 3, radius: 2 }) },
    plate('M-4 226l18-23H286l18 23-18 23H14Z', { fill: linear(['#FFFBEA', '#EBD9A8']), line: 2.5 }))));

const back = sheet([
    plate(OUTLINE, { fill: radial(['#54305C', '#24162E', palette.ink], { r: 0.75 }), line: 4 }),
    clip(rect(16, 16, 268, 368), rays({ x: 150, y: 200, radius: 260, count: 24, color: palette.gold, opacity: 0.3 })),
    rect(16, 16, 268, 368, { rx: 6, ...stroked(palette.gold, 1.5, 0.8) }),
    mirrored(curl(24, 24, 0, palette.gold) + curl(24, 376, -90, palette.gold)),
    dial({ x: 150, y: 200, radius: 96, opacity: 0.8, line: 1.6 }),
    [-90, 30, 150].map(angle => sunburst(...polar(150, 200, 96, angle), 20)),
    medallion({ size: 130, x: 150, y: 200, icon: 'old-lantern', tone: 'panel', figure: 'gold' }),
]);

export default {
    card_bg_1: background('attack'),
    card_bg_2: background('skill'),
    card_bg_3: background('god'),
    card_panel_1: panel('attack'),
    card_panel_2: panel('skill'),
    card_panel_3: panel('god'),
    card_panel_4: panel(NIGHT),
    card_tag_1: tag('attack', 'crossed-swords'),
    card_tag_2: tag('skill', 'round-shield'),
    card_tag_3: tag('god', 'sun'),
    card_tag_4: tag('curse', 'death-skull', brambles),
    ...Object.fromEntries(RARITIES.flatMap((color, rarity) => [
        [`card_ribbon_${rarity}`, nameRibbon(color)],
        [`card_rarity_${rarity}`, gems(['#FFFFFF', '#48C860', '#FF9428', '#B060FF', '#FFD860'][rarity], rarity)],
    ])),
    card_cost: sharp(84, 84, group({ filter: shadow({ dy: 2, radius: 2 }) },
        polygon(Array.from({ length: 16 }, (_, i) => polar(42, 41, i % 2 ? 31 : 38, i * 22.5)), inked('gold', 2)),
        circle(42, 41, 28, { fill: radial(['#58C8E0', '#1C6098', '#0C2448'], { cy: 0.35, r: 0.7 }), stroke: palette.ink, strokeWidth: 2 }),
        path('M22 34a22 22 0 0 1 26-15', stroked('#FFFFFF', 2.5, 0.6)))),
    card_upgraded: sheet(laurel),
    card_tarot: tarotFrame,
    card_tarot_ribbon: tarotRibbon,
    card_tarot_veil: svg(300, 400, path(WINDOWS.tarot.replaceAll('232', '202'), { fill: NIGHT[2], opacity: 0.78 }), { density: 0.8 }),
    card_back: back,
    // Hollow, since it is drawn over the picture. It reaches 28 past the frame, short of a neighbour's cost and spine name
    // in the fan and in a row.
    card_glow: svg(356, 456, place({ x: 28, y: 28 }, clip(path('M-28-28H328V428H-28ZM9 9H291V391H9Z', { clipRule: 'evenodd' }),
        path(OUTLINE, { ...stroked('#FFFFFF', 24), filter: blur(8) }), path(OUTLINE, stroked('#FFFFFF', 10)))), { density: 0.5 }),
};
