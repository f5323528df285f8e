// What a puppet feels, in a bubble; the numbers are those of StoryTable's emojis.
import { circle, inked, lettering, path, pictures, repeat, silhouette, stroked, svg } from '#art';

const sign = (name, fill) => silhouette(name, { x: 60, y: 54, size: 68, fill });
const word = (text, tone) => lettering(text, { x: 60, y: 79, size: 68, tone });
const dots = fill => repeat(3, i => circle(36 + 24 * i, 56, 7, { fill }));

const SIGNS = [
    word('!?', 'fire'),
    sign('water-drop', '#2C7CB4'),
    path('M38 30V66M53 26V82M68 26V74M83 30V60', stroked('#3C2E40', 6)),
    sign('hearts', '#D0384E'),
    sign('splashy-stream', '#2C7CB4'),
    sign('yarn', '#3C2E40'),
    dots('#8A5A22'),
    sign('sparkles', '#D08A1A'),
    path('M50 28Q52 46 34 44M70 28Q68 46 86 44M50 82Q52 64 34 66M70 82Q68 64 86 66', stroked('#C02434', 8)),
    dots('#3C2E40'),
    word('!', 'blood'),
    word('?', 'skill'),
    sign('musical-notes', '#3C8C4A'),
    sign('grouped-drops', '#2C7CB4'),
    sign('candle-light', '#D0701A'),
];

export default pictures(Object.fromEntries(SIGNS.map((drawing, i) => [`story_emoji_${i + 1}`, drawing])), drawing =>
    svg(120, 124, [path('M36 97A49 49 0 1 1 56 103L30 119Z', inked(['#FFFFFF', '#FFFBEA', '#F3E6C4'])), drawing]));
