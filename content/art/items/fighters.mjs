// Each fighter whole, against a glow of its own light, and as a round portrait.
import { circle, clip, darken, glow, group, haze, metal, palette, radial, stroked, svg } from '#art';
import { cast, centreOf, figure } from '../fighters/cast.mjs';

function whole(fighter) {
    const [width, height] = [520, 440];
    const { left, right, bottom, top } = fighter.whole;
    const scale = Math.min(1.15, (width - 50) / (right - left), (height - 50) / (top - bottom));
    const centre = { x: width / 2, y: height / 2 };
    return svg(width, height, [
        haze({ ...centre, radius: width / 2, radiusY: height / 2, color: fighter.light, opacity: 0.4 }),
        group(
            { filter: glow(fighter.light, 6, 0.5) },
            figure(fighter, { focus: centreOf(fighter.whole), ...centre, scale }),
        ),
    ]);
}

function portrait(fighter) {
    const { left, right, bottom, top } = fighter.head;
    const scale = Math.min(1.35, 215 / Math.max(right - left, top - bottom));
    const focus = fighter.face ?? centreOf(fighter.head);
    const ground = radial([darken(fighter.light, 0.3), darken(fighter.light, 0.75)]);
    return svg(256, 256, [
        circle(128, 128, 122, { fill: ground, stroke: palette.ink, strokeWidth: 11 }),
        clip(circle(128, 128, 120), figure(fighter, { focus, x: 128, y: 122, scale })),
        circle(128, 128, 118, stroked(palette.ink, 8)),
        circle(128, 128, 121, stroked(metal(), 7)),
    ]);
}

export default Object.fromEntries(
    cast.flatMap((fighter) => [
        [`monster_${fighter.name}`, whole(fighter)],
        [`portrait_${fighter.name}`, portrait(fighter)],
    ]),
);
