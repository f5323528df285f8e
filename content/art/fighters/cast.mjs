// Everyone who fights, and the pictures made from their drawings.
//
// A fighter is { id, names, parts } with: `rim`, the colour of the light on its edges; `light`, the colour that it gives
// off; `motion`, a row of MOTIONS in content/models/fighters.mjs; and optionally `scale` and `skeletal`.
import { ellipse, radial, svg } from '#art';
import * as greece from './greece/index.mjs';
import * as hero from './hero.mjs';
import * as judgment from './judgment/index.mjs';
import { at, list } from './kit/marks.mjs';
import { bounds } from './kit/outline.mjs';
import { Painter, boxOf } from './kit/paint.mjs';
import * as north from './north/index.mjs';
import * as wanderers from './wanderers/index.mjs';

const boundsOfParts = (parts) =>
    bounds(
        parts
            .flatMap((part) => part.marks)
            .filter((mark) => mark.kind !== 'glow')
            .flatMap((mark) => mark.points),
    );

/** Brings a drawing to its final size and measures it. */
function prepare([name, drawing]) {
    const { scale = 1 } = drawing;
    const parts = list(drawing.parts).map((part) => ({
        ...part,
        pivot: part.pivot.slice(0, 2).map((value) => Math.round(value * scale)),
        marks: at([0, 0, 0, scale], part.marks),
    }));
    const boundsOf = (wanted) => boundsOfParts(parts.filter((part) => part.name === wanted));
    return { ...drawing, name, parts, whole: boundsOfParts(parts), head: boundsOf('head'), trunk: boundsOf('trunk') };
}

const troupe = (drawings) =>
    Object.entries(drawings)
        .map(prepare)
        .sort((a, b) => a.id - b.id);

export const troupes = {
    hero: troupe(hero),
    north: troupe(north),
    greece: troupe(greece),
    judgment: troupe(judgment),
    wanderers: troupe(wanderers),
};
export const cast = Object.values(troupes).flat();

export const centreOf = ({ left, right, bottom, top }) => [(left + right) / 2, (bottom + top) / 2];
export const spriteName = (fighter, part) => `${fighter.name}_${part.name}`;

function partSprite(fighter, { marks, pivot }) {
    const { x, y, width, height } = boxOf(marks);
    const drawing = `<g transform="translate(${-x} ${y + height}) scale(1 -1)">${new Painter(fighter.rim).piece(marks)}</g>`;
    return svg(width, height, drawing, { pivot: [pivot[0] - x, y + height - pivot[1]] });
}

function shadowSprite({ whole }) {
    const half = Math.round((whole.right - whole.left) * 0.3 + 50);
    const fill = radial([
        [0, '#000000', 0.6],
        [0.6, '#000000', 0.4],
        [1, '#000000', 0],
    ]);
    return svg(half * 2, 56, ellipse(half, 28, half, 28, { fill }), { density: 0.5 });
}

/** A sprite for each part, pivoted on its joint, and one for the shadow on the ground. */
export const partSprites = (fighters) =>
    Object.fromEntries(
        fighters.flatMap((fighter) => [
            [`${fighter.name}_shadow`, shadowSprite(fighter)],
            ...fighter.parts.map((part) => [spriteName(fighter, part), partSprite(fighter, part)]),
        ]),
    );

/** The whole figure at rest, with its point `focus` at (x, y) of a picture. Monsters face left. */
export function figure(fighter, { focus, x, y, scale }) {
    const painter = new Painter(fighter.rim, fighter.name);
    const facing = fighter.motion === 'hero' ? 1 : -1;
    const transform = `translate(${x} ${y}) scale(${scale * facing} ${-scale}) translate(${-focus[0]} ${-focus[1]})`;
    return `<g transform="${transform}">${fighter.parts.map((part) => painter.piece(part.marks)).join('')}</g>`;
}
