// Each tarot has a wide picture for the card face and an upright "_little" one for the collection.
import { dial, emblem, rays, svg } from '#art';

const tarots = {
    tarot_fool: ['jester-hat', 'holy', 'greece'],
    tarot_magician: ['magic-swirl', 'god', 'dusk'],
    tarot_priestess: ['sun-priest', 'frost', 'north'],
    tarot_empress: ['queen-crown', 'healing', 'greece'],
    tarot_emperor: ['throne-king', 'gold', 'judgment'],
    tarot_hierophant: ['pope-crown', 'holy', 'dusk'],
    tarot_lovers: ['lovers', 'attack', 'greece'],
    tarot_chariot: ['chariot', 'bronze', 'greece'],
    tarot_strength: ['lion', 'gold', 'dusk'],
    tarot_hermit: ['wizard-face', 'silver', 'north'],
    tarot_wheel: ['ship-wheel', 'gold', 'north'],
    tarot_justice: ['scales', 'silver', 'greece'],
    tarot_hanged_man: ['falling', 'sea', 'north'],
    tarot_death: ['grim-reaper', 'bone', 'judgment'],
    tarot_temperance: ['pouring-chalice', 'energy', 'dusk'],
    tarot_devil: ['devil-mask', 'blood', 'judgment'],
    tarot_tower: ['tower-fall', 'thunder', 'judgment'],
    tarot_star: ['polar-star', 'energy', 'north'],
    tarot_moon: ['evil-moon', 'frost', 'dusk'],
    tarot_sun: ['heraldic-sun', 'fire', 'greece'],
    tarot_judgement: ['angel-outfit', 'holy', 'judgment'],
    tarot_world: ['world', 'sea', 'dusk'],
    tarot_swords: ['sword-altar', 'silver', 'dusk'],
    tarot_cups: ['jeweled-chalice', 'gold', 'north'],
    tarot_wands: ['wizard-staff', 'fire', 'north'],
};

function draw(width, height, scale, [icon, tone, setting]) {
    const [x, y, radius] = [width / 2, height * 0.48, Math.min(width, height) * 0.42];
    return svg(width, height, [
        emblem({ width, height, icon, tone, setting, scale, figure: tone }),
        rays({ x, y, radius: height, count: 22, color: '#FBE9B0', opacity: 0.1 }),
        dial({ x, y, radius, count: 110, opacity: 0.6 }),
    ]);
}

export default Object.fromEntries(Object.entries(tarots).flatMap(([name, look]) => [
    [name, draw(336, 280, 1, look)],
    [`${name}_little`, draw(200, 300, 1.1, look)],
]));
