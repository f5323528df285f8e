// For each look, the container that says where its effects play and how long they are kept.
import { el } from '../art/lib/index.mjs';
import { effectName, looks } from '../effects/battle/cards.mjs';

const container = look => el('CardEffectContainer', { name: look.name },
    look.omen && el('attack', { effect: effectName(look, 'Omen'), anchor: 'Mid', time: 0.4 }),
    el('behit', { effect: effectName(look, 'Hit'), anchor: 'Mid', time: 1.2 }),
    el('skill', { effect: effectName(look, 'Cast'), anchor: 'Mid', time: 1.3 }));

export default Object.fromEntries(Object.entries(looks).map(([id, look]) => [id, container(look)]));
