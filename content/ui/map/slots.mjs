// The numbered slots of the maps. Those of the chapters stand where the paintings have their roads.
import { greece, judgment, north } from '../../art/pictures/map/roads.mjs';

const slotNode = ([id, x, y]) => `<Node name="Point${id}" pos="${x},${y}"/>`;
const template = slots => `<Node name="Slots">${slots.map(slotNode).join('')}</Node>`;

/** Slots in world units, from pixels below the world point (left, top). */
const inWorld = (slots, left, top) =>
    Object.entries(slots).map(([id, [x, y]]) => [id, (left + x / 100).toFixed(2), (top - y / 100).toFixed(2)]);

const five = [1, 2, 3, 4, 5];

export default {
    NorthSlots: template(north.flatMap((screen, band) => inWorld(screen.slots, 0, 10.8 * (band + 1)))),
    GreeceSlots: template(inWorld(greece.slots, -greece.width / 200, greece.height / 200)),
    JudgmentSlots: template(inWorld(judgment.slots, -9.6, 5.4)),
    DungeonSlots: template(five.flatMap(row =>
        five.map(column => [`${row}${column}`, 205 * column - 665, 378 - 150 * row]))),
};
