// The names on the versus card. The card enlarges the English one 1.6 times, so that is drawn small and dense.
import { glow, lettering, svg } from '#art';
import { cast } from '../fighters/cast.mjs';

function name(text, light, { size, advance, density }) {
    const [width, height] = [Math.ceil(size * (text.length * advance + 0.8)), size * 1.6];
    return svg(
        width,
        height,
        lettering(text, {
            x: width / 2,
            y: size * 1.14,
            size,
            filter: glow(light, size / 12, 0.55),
        }),
        { density },
    );
}

export default Object.fromEntries(
    cast.flatMap(({ name: model, names: [chinese, english], light }) => [
        [`name_${model}_zh`, name(chinese, light, { size: 120, advance: 1 })],
        [`name_${model}_en`, name(english, light, { size: 55, advance: 0.66, density: 1.6 })],
    ]),
);
