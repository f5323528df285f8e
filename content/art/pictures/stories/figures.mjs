// The people and beasts of the choice stories, each drawn as its own shadow puppet. A figure stands on (x, y), faces
// left unless flipped, and is `height` tall; its lines are drawn for a height of 100, y up being negative.
import { circle, darken, inked, path, place, ramp, stroked } from '#art';
import { shade } from './tableau.mjs';

const INK = '#120E16';
const SKIN = ['#F8E4C8', '#D8B088', '#8A6040'];
const detail = (tone, width = 1.1) => ({ fill: 'none', stroke: ramp(tone)[2], strokeWidth: width, strokeLinecap: 'round', strokeLinejoin: 'round' });
const puppet = (x, y, height, flip, ...layers) => [
    shade(x, y, height * 0.34),
    place({ x, y, scale: height / 100, flip }, layers),
];

const WING = 'M-4-60Q-4-84 8-100Q20-114 38-118Q36-108 30-102Q38-100 34-94Q28-88 24-86Q30-82 26-78Q20-72 14-70Q18-64 12-60Z';
const FEATHERS = 'M4-88Q18-102 34-110M6-78Q16-86 28-92M8-68Q14-72 22-78';

/** The riddler of Thebes: a lion's body seated, a woman's head, wings swept up from the shoulders. */
export const sphinx = (x, y, height, tone, flip) => puppet(x, y, height, flip,
    place({ x: 6, y: -4, rotate: 8 }, path(WING, inked(ramp(tone).map((color) => darken(color, 0.35)), 0.7))),
    path('M-12-98Q0-96-2-80Q-2-68 6-60L-4-58Q-12-70-12-84Z', inked('wood', 0.6)),
    path('M-46 0Q-47-5-40-6Q-36-22-34-44Q-38-52-34-60Q-28-64-25-70Q-28-72-29-75Q-33-76-33-79Q-36-82-36-84Q-33-86-32-88Q-33-95-27-99Q-20-104-12-100Q-6-94-8-84Q-8-72-6-62Q10-56 22-50Q34-42 36-28Q38-12 32-6Q40-4 40 0Z',
        inked(tone, 0.7)),
    path('M6-50Q-6-40 0-20Q4-8 20-6Q36-8 34-28Q30-44 6-50Z', { fill: ramp(tone)[2], opacity: 0.3 }),
    path('M-34-44Q-30-58-18-60Q-24-52-26-40Z', { fill: ramp(tone)[0], opacity: 0.5 }),
    path('M-31-99Q-22-104-12-100L-11-96Q-21-99-30-95Z', inked('gold', 0.4)),
    path('M-31-89Q-28-91-25-89M-33-79Q-31-78-29-79', stroked(INK, 0.9)),
    path('M-34-44Q-28-40-26-8Q-26-4-30-2M-26-8Q-22-6-22 0M6-50Q-6-40 0-20Q4-8 20-6M0-20Q-8-12-2-4M-42-6V-1M-38-6V-1M36-5V0',
        detail(tone)),
    path('M34-12Q46-8 46-24Q46-34 52-36', stroked(INK, 2.6)),
    path('M34-12Q46-8 46-24Q46-34 52-36', stroked(ramp(tone)[1], 1.2)),
    path('M51-36Q54-44 58-42Q56-38 58-34Q54-32 51-36Z', inked('wood', 0.5)),
    path(WING, inked(tone, 0.7)),
    path(FEATHERS, detail(tone)),
);

/** A limb or staff through `points`, inked: a thick line of ink under a thinner one of colour. */
const limb = (points, width, color) => [
    path(points, { ...stroked(INK, width + 2.4) }),
    path(points, { ...stroked(color, width) }),
];

/** The ferryman of the dead: gaunt and bearded under his hood, both hands on the pole. */
export const ferryman = (x, y, height, tone, flip) => puppet(x, y, height, flip,
    path('M-24 0L-20-6L-16 0L-12-5L-8 0L-4-6L0 0L4-5L8 0L12-6L16 0L22 0Q18-30 20-54Q22-70 14-82Q18-92 10-100Q0-104-8-98Q-14-92-12-84Q-18-74-16-60Q-22-30-24 0Z',
        inked(tone, 0.7)),
    path('M-9-95Q-15-91-14-86L-18-82L-14-80Q-16-76-13-74Q-18-60-12-52Q-8-60-8-72Q-4-80-6-90Z', inked(['#E4DCC8', '#A8A090', '#5A544C'], 0.5)),
    path('M-12-88l3-1', stroked(INK, 1.2)),
    path('M-10-98Q-2-96 2-86Q6-76 4-66', stroked(INK, 0.9)),
    path('M-16-60Q-10-40-12 0M6-60Q8-30 6 0', detail(tone)),
    limb('M8-70Q-2-64-16-62', 4, ramp(tone)[1]),
    limb('M6-56Q-4-48-13-44', 4, ramp(tone)[1]),
    path('M-19-65Q-14-64-14-60Q-18-58-19-61ZM-16-47Q-11-46-11-42Q-15-40-16-43Z', inked(['#E4DCC8', '#A8A090', '#5A544C'], 0.5)),
);

/** The king who pushes the stone: bare, leaning hard into it, arms braced forward and up. */
export const pusher = (x, y, height, tone, flip) => puppet(x, y, height, flip,
    limb('M8-44Q20-24 26-4L32-2', 7, ramp(tone)[2]),
    limb('M-12-82Q-26-86-40-96', 5, ramp(tone)[2]),
    path('M14-48Q6-66-8-80Q-16-86-22-78Q-20-70-8-58Q0-44 2-40Z', inked(tone, 0.7)),
    limb('M4-46Q-12-34-10-18Q-12-8-16-2L-22 0', 8, ramp(tone)[1]),
    path('M0-38Q10-34 16-44Q16-50 12-50Z', inked('wood', 0.5)),
    path('M-20-74Q-30-72-32-80Q-32-88-24-90Q-16-90-16-82Q-16-76-20-74Z', inked(tone, 0.6)),
    path('M-30-80Q-34-72-28-70Q-24-70-24-74', inked('wood', 0.5)),
    path('M-16-86Q-22-94-28-88', stroked(INK, 1.4)),
    limb('M-10-78Q-24-82-38-92', 4.4, ramp(tone)[0]),
    path('M4-58Q-2-64-8-68M8-50Q2-54-2-56', detail(tone)),
);


/** The seventh angel, seated on the rubble with a hand on his knee and his head bowed; the seat is at y = 0. */
export const seatedAngel = (x, y, height, tone, flip) => puppet(x, y, height, flip,
    path('M16 2Q18-40 6-70Q0-76-8-72Q-16-50-14-14L-30-12Q-36-8-34 0L-36 30H-18L-20 4Q-4 4 16 2Z', inked(tone, 0.7)),
    path('M-14-14Q-22-14-30-12M-28 0L-30 28M10-40Q12-20 10 0M-6-30Q-8-16-4 0', detail(tone)),
    limb('M0-64Q-12-40-26-16', 4.4, ramp(tone)[1]),
    path('M-28-20Q-32-18-30-13Q-26-12-25-17Z', inked(SKIN, 0.5)),
    path('M-8-76Q-16-78-18-86Q-18-96-8-98Q2-98 4-90Q6-82 0-78Z', inked(SKIN, 0.6)),
    path('M-8-98Q-16-102-20-94Q-22-86-18-84Q-16-94-6-94Q0-90 2-84Q8-90 6-96Q0-102-8-98Z', inked('gold', 0.5)),
    path('M-18-88l3 1', stroked(INK, 1.2)),
);

/** The old maker of wings: stooped and bald, a long beard over his apron, a mallet in his hand. */
export const oldMaker = (x, y, height, tone, flip) => puppet(x, y, height, flip,
    path('M-20 0Q-22-30-18-52Q-20-64-12-72Q-4-78 6-76Q16-72 18-58Q22-30 22 0Z', inked(tone, 0.7)),
    path('M-16-50Q-18-24-14-4H8Q6-28 4-50Z', inked('wood', 0.5)),
    path('M-8-74Q-16-76-18-84Q-20-94-12-98Q-2-100 2-92Q4-84-2-78Z', inked(SKIN, 0.6)),
    path('M-4-96Q4-98 4-88Q2-82-2-80Q2-88-4-96Z', inked('silver', 0.4)),
    path('M-18-83Q-22-68-15-54Q-10-64-8-77Q-14-78-18-83Z', inked('silver', 0.5)),
    path('M-15-90l3 1', stroked(INK, 1.2)),
    limb('M8-68Q2-54-8-46', 4, ramp(tone)[1]),
    limb('M-8-46L-16-34', 1.8, ramp('wood')[1]),
    path('M-22-38L-12-30L-8-36L-18-44Z', inked('iron', 0.5)),
    path('M12-50Q16-26 14 0', detail(tone)),
);

/**
 * A woman in a long gown, hands held out to her work: `hair` is its colour, `veiled` hides the face, and `stoop`
 * bends her forward by that many degrees.
 */
export const woman = (x, y, height, tone, flip, { hair = 'wood', veiled = false, stoop = 0 } = {}) => puppet(x, y, height, flip,
    path('M-18 0Q-14-30-10-50Q-12-60-6-68Q4-72 10-66Q16-56 12-44Q16-20 20 0Z', inked(tone, 0.7)),
    path('M-10-50Q-2-46 10-48M-4-44Q-6-20-8 0M6-44Q8-20 10 0', detail(tone)),
    place({ x: 2, y: -66, rotate: -stoop },
        path('M-4-2Q-12-4-13-12Q-14-22-5-24Q4-24 5-16Q6-8 0-2Z', inked(SKIN, 0.6)),
        path('M-13-15l2.6 1', stroked(INK, 1.2)),
        veiled
            ? path('M-15-10Q-16-24-6-27Q6-28 9-16Q12-4 10 10Q2 4-4 2Q-12 0-15-10Z', inked('ivory', 0.5))
            : path('M-8-24Q2-28 6-18Q8-8 12 6Q4 4 0-4Q2-10 0-16Q-6-20-8-24Z', inked(hair, 0.5)),
        limb('M2 8Q-6 16-16 20', 3.4, ramp(tone)[1]),
        path('M-15 17Q-20 18-19 22Q-15 24-14 20Z', inked(SKIN, 0.5))),
);

/** Pandora, seated on the ground with her arms round the jar that stands before her. */
export const pandora = (x, y, height, tone, flip) => puppet(x, y, height, flip,
    path('M-26 0Q-30-14-20-22Q-8-26 0-24Q-4-40-2-56Q2-64 10-62Q16-56 14-44Q18-20 26 0Z', inked(tone, 0.7)),
    path('M-20-22Q-6-18 2 0M0-24Q8-12 14 0', detail(tone)),
    path('M2-62Q-6-64-7-72Q-8-82 1-84Q10-84 11-76Q12-68 6-64Z', inked(SKIN, 0.6)),
    path('M-7-76l2.6 1', stroked(INK, 1.2)),
    path('M-2-84Q10-88 13-76Q14-64 18-54Q10-56 8-64Q10-72 6-78Q0-80-2-84Z', inked('wood', 0.5)),
    circle(12, -82, 3.6, inked('wood', 0.5)),
    limb('M8-54Q-2-44-18-40', 3.6, ramp(tone)[1]),
);

/** The Titan chained to the crag: bare and bearded, his arms drawn up and back to the chains, his face to the sky. */
export const titan = (x, y, height, tone, flip) => puppet(x, y, height, flip,
    limb('M6-74Q14-86 20-100', 5, ramp(tone)[2]),
    limb('M4-46Q8-24 14 0L20 0', 7, ramp(tone)[2]),
    limb('M-2-46Q-6-24-8 0L-16 0', 7.4, ramp(tone)[1]),
    path('M-12-44Q-16-60-12-76Q-4-82 8-78Q14-64 10-44Z', inked(tone, 0.7)),
    path('M-12-48Q0-40 10-48L8-40Q0-36-10-40Z', inked('wood', 0.5)),
    path('M-8-70Q-2-66 4-70M-8-62Q-2-58 2-62', detail(tone)),
    path('M-4-78Q-12-80-14-88Q-14-98-4-98Q6-96 6-88Q6-82 0-78Z', inked(tone, 0.6)),
    path('M-14-86Q-18-78-12-70Q-6-72-4-78Q-10-80-14-86Z', inked('stone', 0.5)),
    path('M-6-98Q4-102 8-92Q8-86 4-84Q4-92-6-98Z', inked('stone', 0.5)),
    path('M-12-91l2.6 1', stroked(INK, 1.2)),
    limb('M-8-74Q-20-84-26-102', 4.6, ramp(tone)[1]),
);

/** The last cook of the hall of the slain: stout, capped, his beard in two braids, a long ladle in the pot. */
export const cook = (x, y, height, tone, flip) => puppet(x, y, height, flip,
    path('M-20 0Q-32-20-28-38Q-24-52-14-62Q-4-70 6-68Q18-62 18-40Q20-20 18 0Z', inked(tone, 0.7)),
    path('M-24-44Q-32-24-22-6L-4-4Q-12-26-8-50Z', inked('bone', 0.5)),
    path('M-6-68Q-14-70-16-78Q-17-88-8-90Q2-90 4-82Q5-74 0-70Z', inked(SKIN, 0.6)),
    path('M-16-84Q-14-96-2-96Q8-94 8-84Q0-88-8-86Q-14-86-16-84Z', inked(['#C8543C', '#8A2438', '#40101C'], 0.5)),
    path('M-16-79Q-19-72-17-66L-18-56L-14-60L-12-54L-9-62Q-4-66-2-72Q-8-72-11-76Q-13-74-16-79Z', inked('silver', 0.5)),
    path('M-17-62l3 1M-12-58l2 1', stroked(INK, 0.8)),
    path('M-14-82l2.6 1', stroked(INK, 1.2)),
    limb('M-44-52L-10-64', 1.6, ramp('wood')[1]),
    limb('M6-62Q-2-52-12-62', 4.2, ramp(tone)[1]),
    path('M-14-64Q-18-62-16-58Q-12-58-11-61Z', inked(SKIN, 0.5)),
);
