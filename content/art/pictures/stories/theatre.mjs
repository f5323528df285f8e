// The wayside shadow theatre: its lit screen, the booth in front of it, and the puppets.
import {
    frame, grain, group, haze, inked, linear, lozenge, path, pictures, pine, place, rect, repeat, ridge, shadow,
    stroked, svg, vignette,
} from '#art';
import { cast, centreOf, figure } from '../../fighters/cast.mjs';

const size = { width: 2520, height: 1080 };
const { width, height } = size;

const hills = (y, rise, color) => ridge({ seed: y, width, bottom: height, y, rise, jag: 0.6, color, foot: '#E8B870' });
const screen = svg(width, height, group({ filter: grain(0.6) },
    rect(0, 0, width, height, { fill: '#C8864A' }),
    haze({ x: width / 2, y: 400, radius: 1000, radiusY: 700, color: '#FFF2C8', opacity: 1 }),
    group({ opacity: 0.4 }, hills(470, 130, '#B07840'), hills(600, 60, '#8A5A32'),
        [640, 730, 1800, 1900].map((x, i) => pine({ x, y: 730, height: 380 - (i % 2) * 110, color: '#54301A' }))),
    rect(0, 716, width, 80, { fill: '#54301A', opacity: 0.55 }),
    vignette({ ...size, opacity: 0.6 })), { density: 0.6 });

const VELVET = linear(['#2C0A14', '#8E2430', '#4E1420'], { x2: 1, y2: 0 });
const curtain = flip => place({ x: flip ? width : 0, flip, filter: shadow({ dy: 0, radius: 18 }) },
    repeat(8, i => path(`M${i * 70} 0h${90 + i * 12}Q${i * 72 + 120} 330 ${i * 68 + 76} 520L${i * 70 + 84} 800H${i * 70}Z`, { fill: VELVET })),
    path('M330 490Q450 560 556 512', stroked('#D2A04A', 12)));
const booth = svg(width, height, [
    curtain(false), curtain(true),
    group({ filter: shadow({ radius: 14 }) }, repeat(9, i => [
        path(`M${i * 280} 0v60q140 110 280 0V0Z`, inked(['#2C0A14', '#8E2430', '#4E1420'])),
        path(`M${i * 280} 60q140 110 280 0`, stroked('#D2A04A', 6)), lozenge({ x: i * 280, y: 70, radius: 16 })])),
    rect(0, 770, width, 310, { fill: linear(['#3A2618', '#1B1420', '#120E16']) }),
    rect(-10, 752, width + 20, 26, inked('gold')),
    repeat(7, i => frame({ x: 20 + i * 356, y: 810, width: 340, height: 240, rim: 'wood' })),
    vignette({ ...size, opacity: 0.5 }),
], { density: 0.75 });

/** A fighter on a rod, facing right, with its feet 90 above the foot of the picture. */
function puppet(_, name) {
    const fighter = cast.find(each => `actor_${each.name}` === name);
    const { left, right, bottom, top } = fighter.whole;
    const scale = Math.min(1.25, 480 / (right - left), 470 / (top - bottom));
    const drawing = figure(fighter, { focus: [centreOf(fighter.whole)[0], bottom], x: 0, y: 0, scale });
    return svg(560, 600, place({ x: 280, y: 510, filter: shadow({ dx: 10, dy: -4, radius: 9, color: '#3A1808', opacity: 0.5 }) },
        path('M0-200V90', stroked('#2A1A10', 7)), place({ flip: fighter.motion !== 'hero' }, drawing)));
}
const PLAYERS = 'duskwalker valkyrie troll dwarf_thief siren satyr minotaur harpy false_prophet pale_rider night_stalker';

export default {
    story_screen: screen,
    story_booth: booth,
    ...pictures(Object.fromEntries(PLAYERS.split(' ').map(name => [`actor_${name}`, {}])), puppet),
};
