// The people and beasts of the choice stories, each drawn as its own shadow puppet. A figure stands on (x, y), faces
// left unless flipped, and is `height` tall; its lines are drawn for a height of 100, y up being negative.
import { darken, inked, path, place, ramp, stroked } from '#art';
import { shade } from './tableau.mjs';

const INK = '#120E16';
const detail = (tone, width = 1.1) => ({ fill: 'none', stroke: ramp(tone)[2], strokeWidth: width, strokeLinecap: 'round', strokeLinejoin: 'round' });
const puppet = (x, y, height, flip, ...layers) => [
    shade(x, y, height * 0.34),
    place({ x, y, scale: height / 100, flip }, layers),
];

const WING = 'M-4-60Q-4-84 8-100Q20-114 38-118Q36-108 30-102Q38-100 34-94Q28-88 24-86Q30-82 26-78Q20-72 14-70Q18-64 12-60Z';
const FEATHERS = 'M4-88Q18-102 34-110M6-78Q16-86 28-92M8-68Q14-72 22-78';

/** The riddler of Thebes: a lion's body seated, a woman's head, wings swept up behind. */
export const sphinx = (x, y, height, tone, flip) => puppet(x, y, height, flip,
    place({ x: 6, y: -4, rotate: 8 }, path(WING, inked(ramp(tone).map((color) => darken(color, 0.35)), 0.7))),
    path(WING, inked(tone, 0.7)),
    path(FEATHERS, detail(tone)),
    path('M-46 0Q-47-5-40-6Q-36-22-34-44Q-38-52-34-60Q-28-64-25-70Q-28-72-29-75Q-33-76-33-79Q-36-82-36-84Q-33-86-32-88Q-33-95-27-99Q-20-104-12-100Q-6-94-8-84Q-8-72-6-62Q10-56 22-50Q34-42 36-28Q38-12 32-6Q40-4 40 0Z',
        inked(tone, 0.7)),
    path('M-31-99Q-22-104-12-100L-11-96Q-21-99-30-95Z', inked('gold', 0.4)),
    path('M-9-94Q-2-84-6-70Q-4-64 0-60', stroked(INK, 1)),
    path('M-31-89Q-28-91-25-89M-33-79Q-31-78-29-79', stroked(INK, 0.9)),
    path('M-34-44Q-28-40-26-8Q-26-4-30-2M-26-8Q-22-6-22 0M6-50Q-6-40 0-20Q4-8 20-6M0-20Q-8-12-2-4', detail(tone)),
    path('M34-12Q46-8 46-24Q46-34 52-36', stroked(INK, 2.6)),
    path('M34-12Q46-8 46-24Q46-34 52-36', stroked(ramp(tone)[1], 1.2)),
);
