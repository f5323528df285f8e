import { circle, dial, glow, group, haze, lettering, linear, lozenge, palette, path, rect, shadow, stroked, svg } from '#art';

const WIDTH = 1300;
const MIDDLE = WIDTH / 2;

/** The three lights of the three dusks: the northern moon, the Greek sun and the black sun. */
function lights(y) {
    const ring = (x, radius, color) => circle(x, y, radius, stroked(color, 2.5));
    return group({ filter: glow(palette.gold, 8, 0.8) },
        ring(MIDDLE - 112, 27, '#B9D6C6'),
        path(`M${MIDDLE - 112} ${y - 27}a27 27 0 1 0 0 54a36 36 0 0 1 0-54Z`, { fill: '#EEF4DC' }),
        dial({ x: MIDDLE, y, radius: 48, count: 40, opacity: 0.9, line: 1.6 }),
        circle(MIDDLE, y, 39, { fill: linear('gold') }),
        circle(MIDDLE + 112, y, 27, { fill: palette.ink }),
        ring(MIDDLE + 112, 27, '#FF9048'));
}

/** A hairline on each side of the middle, from `gap` out to `reach`. */
const rules = (y, gap, reach) => [-1, 1].map(side => [
    rect(MIDDLE + Math.min(side * gap, side * reach), y - 1.2, reach - gap, 2.4,
        { fill: linear([[0, palette.gold, +(side > 0)], [1, palette.gold, +(side < 0)]], { x2: 1, y2: 0 }) }),
    lozenge({ x: MIDDLE + side * gap, y, radius: 6 })]);

const logo = (title, subtitle, gap) => svg(WIDTH, 440, [
    haze({ x: MIDDLE, y: 240, radius: MIDDLE, radiusY: 190, color: palette.ink, opacity: 0.45 }),
    lights(76),
    rules(76, 168, 440),
    group({ filter: shadow({ dy: 8, radius: 8 }) },
        lettering(title.text, { x: MIDDLE, line: 5, tone: ['#FFFBEA', '#F0C868', '#B0702A'], ...title.style })),
    lettering(subtitle, { x: MIDDLE + 6, y: 388, size: 40, line: 2, tone: ['#FFFFFF', '#FFFBEA', '#F3E6C4'], letterSpacing: 12 }),
    rules(376, gap, 520)]);

export default {
    logo_chinese: logo({ text: '三重黄昏', style: { x: MIDDLE + 12, y: 306, size: 176, letterSpacing: 24 } }, 'THREEFOLD DUSK', 290),
    logo_english: logo({ text: 'Threefold Dusk', style: { y: 290, size: 146 } }, '三重黄昏', 130),
};
