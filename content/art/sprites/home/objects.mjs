// What stands on the home screen's ledge. Each object's pivot is where it meets the ground.
import {
    circle, dial, ellipse, glow, group, haze, icon, inked, lettering, linear, lozenge, metal, palette, path, place, plate,
    polar, polygon, radial, rect, relief, repeat, shadow, sparkle, stroked, svg,
} from '#art';

const STONE = ['#6A5068', '#3C2C44', '#1E1626'];
const RUNES = ['M0-9V9M0-9L7-3M0-2L7 4', 'M-6 9V-9L0-2L6-9V9', 'M0-9L6 0L0 9L-6 0Z', 'M-6-8L6 8M6-8L-6 8',
    'M-4-9V9M-4-5L5 0L-4 5', 'M-7-7V7L7-7V7Z'];
const sunlit = (...content) => group({ filter: relief({ dx: 0, dy: -3, light: '#FAC880', strength: 0.8 }) }, content);
const steps = (halves, rise) => halves.map((half, i) => sunlit(rect(-half, -rise * (i + 1), 2 * half, rise, inked(STONE, 2.5))));
const standing = (width, height, ...content) =>
    svg(width, height, place({ x: width / 2, y: height - 10 }, content), { pivot: [width / 2, height - 10] });

function gate() {
    const [y, inner, outer, count] = [-262, 178, 232, 18];
    const at = (radius, step) => polar(0, y, radius, (360 * (step + 0.5)) / count + 90);
    const stone = i => path(`M${at(outer, i)}A${outer} ${outer} 0 0 1 ${at(outer, i + 1)}L${at(inner, i + 1)}` +
        `A${inner} ${inner} 0 0 0 ${at(inner, i)}Z`, inked(STONE, 2));
    const rune = i => {
        const [x, runeY] = at((inner + outer) / 2, i + 0.5);
        return place({ x, y: runeY, scale: 1.35, rotate: (360 * (i + 1)) / count + 180 }, path(RUNES[i % 6], stroked(palette.goldLight, 2)));
    };
    return standing(600, 560,
        sunlit(repeat(count, stone)),
        circle(0, y, inner, stroked(metal(), 6)),
        circle(0, y, outer + 1, stroked(metal(), 3)),
        group({ filter: glow('#FFB060', 5, 1) }, repeat(count, rune)),
        plate(`M-34 ${y - outer - 22}H34L22 ${y - inner + 10}H-22Z`),
        sparkle({ x: 0, y: y - outer + 18, radius: 24, color: palette.goldLight }),
        steps([270, 226, 182], 22));
}

const plinth = () => standing(240, 150, steps([100, 80], 16),
    sunlit(rect(-50, -108, 100, 76, inked(STONE, 2.5))),
    repeat(4, i => path(`M${-33 + 22 * i} -100v60`, stroked(palette.ink, 4, 0.5))),
    sunlit(path('M-64-108L-84-132H84L64-108Z', inked(STONE, 2.5))),
    path('M-82-131H82', stroked(palette.gold, 3)));

function cards() {
    const card = (rotate, name, tone) => place({ x: 190, y: 380, rotate }, group({ filter: shadow() },
        plate('M-58-330H58V-150H-58Z', { fill: radial(tone, { cy: 0.4, r: 0.8 }) }),
        rect(-49, -321, 98, 162, stroked(palette.gold, 1, 0.7)),
        icon(name, { x: 0, y: -244, size: 84 }), lozenge({ x: 0, y: -176, radius: 6 })));
    return svg(380, 290, [haze({ x: 190, y: 150, radius: 190, radiusY: 140, color: palette.god, opacity: 0.8 }),
        card(-20, 'moon', ['#4C9AC4', '#14284E']), card(20, 'eclipse-flare', ['#D0583E', '#4E1420']),
        card(0, 'sun', ['#A070C8', '#2C164C'])]);
}

const WOOD = ['#A86A44', '#6A3A2C', '#341C1C'];
const chest = () => standing(260, 210, steps([112], 16),
    sunlit(rect(-82, -96, 164, 78, inked(WOOD, 3)), path('M-86-98C-86-150-60-162-40-162H40C60-162 86-150 86-98Z', inked(WOOD, 3))),
    path('M-80-68H80M-80-44H80M-78-130H78', stroked(palette.ink, 2, 0.4)),
    [-54, 54].map(x => rect(x - 8, -161, 16, 143, inked('gold', 1.5))),
    haze({ x: 0, y: -97, radius: 128, radiusY: 40, color: palette.goldLight, opacity: 0.75 }),
    path('M-82-97H82', stroked('#FFFBEA', 3)),
    path('M-16-112H16V-82L0-68L-16-82Z', inked('gold', 2)), circle(0, -94, 5, { fill: palette.ink }),
    sparkle({ x: -92, y: -160, radius: 13, color: palette.goldLight }), sparkle({ x: 78, y: -180, radius: 9, color: palette.goldLight }));

const stand = () => standing(200, 120, steps([76, 56], 16),
    path('M-30-32C-10-44-8-70-8-104H8C8-70 10-44 30-32Z', inked('bronze', 2.5)));

function orrery() {
    const tooth = i => place({ rotate: i * 30 }, polygon([[-11, -58], [-7, -78], [7, -78], [11, -58]], inked('gold', 2)));
    const ring = (rx, ry, line) => ellipse(0, 0, rx, ry, stroked(palette.ink, line + 5)) + ellipse(0, 0, rx, ry, stroked(metal(), line));
    return svg(170, 170, place({ x: 85, y: 85 }, repeat(12, tooth), circle(0, 0, 54, { fill: palette.panel, opacity: 0.85 }),
        repeat(3, i => place({ rotate: i * 60 }, ring(52, 19, 3))), ring(56, 56, 11), circle(0, 0, 12, inked('energy', 2))));
}

function label(text, width, size, fill) {
    const height = size * 2 + 12;
    const [middle, tip] = [height / 2, height * 0.4];
    return svg(width, height, [
        plate(`M5 ${middle}L${tip} 5H${width - tip}L${width - 5} ${middle}L${width - tip} ${height - 5}H${tip}Z`, { fill }),
        [tip * 0.9, width - tip * 0.9].map(x => lozenge({ x, y: middle, radius: size / 7 })),
        lettering(text, { x: width / 2, y: middle + size * 0.35, size, tone: 'ivory', line: 2 })]);
}

const CRIMSON = linear(['#B8443A', '#5A1824']);

export default {
    home_gate: gate(),
    home_gate_dial: svg(360, 360, dial({ x: 180, y: 180, radius: 150, opacity: 0.75, line: 2 }) +
        repeat(4, i => { const [x, y] = polar(180, 180, 150, i * 90); return lozenge({ x, y }); })),
    home_glow: svg(400, 400, haze({ x: 200, y: 200, radius: 200, color: '#FFD890', opacity: 1 }), { density: 0.25 }),
    home_plinth: plinth(),
    home_cards: cards(),
    home_chest: chest(),
    home_stand: stand(),
    home_orrery: orrery(),
    home_red_point: svg(44, 44, circle(22, 22, 16, inked('blood', 2.5)) + circle(22, 22, 16, stroked(palette.goldLight, 2))),
    home_start_chinese: label('踏上征途', 420, 48, CRIMSON),
    home_start_english: label('Adventure', 420, 48, CRIMSON),
    home_tarot_chinese: label('塔罗', 290, 44),
    home_tarot_english: label('Tarot', 290, 44),
    home_gift_chinese: label('赠礼', 290, 44),
    home_gift_english: label('Gift', 290, 44),
    home_settings_chinese: label('设置', 290, 44),
    home_settings_english: label('Settings', 290, 44),
};
