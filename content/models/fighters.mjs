// A model template for each fighter: its bones and anchors, measured from its drawing, and the motion that suits it.
import { el } from '../art/lib/index.mjs';
import { cast, centreOf, spriteName } from '../art/fighters/cast.mjs';

/** The templates of assets/motion/ that each way of moving is made of, as [idle, attack, skill, death]. */
const MOTIONS = {
    hero: ['Stand', 'Slash', 'Lantern', 'Kneel'],
    warrior: ['Stand', 'Slash', 'Brandish', 'Topple'],
    lancer: ['Stand', 'Thrust', 'Brandish', 'Topple'],
    brute: ['Heave', 'Smash', 'Brandish', 'Topple'],
    caster: ['Stand', 'Hex', 'Invoke', 'Crumple'],
    beast: ['Prowl', 'Bite', 'Howl', 'Collapse'],
    rider: ['Ride', 'Charge', 'Rear', 'Collapse'],
    archer: ['Ride', 'Shoot', 'Rear', 'Collapse'],
    flier: ['Fly', 'Swoop', 'Screech', 'Drop'],
    spirit: ['Drift', 'Swoop', 'Invoke', 'Dissolve'],
};

const pair = (values) => values.map((value) => +value.toFixed(2)).join(',');

/** With a `pose`, the model has only that motion and no part in battle. */
function model(fighter, pose) {
    const standing = Boolean(pose);
    const { name, whole, light } = fighter;
    const isHero = fighter.motion === 'hero';
    const inWorld = ([x, y]) => pair([(isHero ? x : -x) / 100, y / 100]);
    const [idle, attack, skill, death] = MOTIONS[fighter.motion].map((motion) => `Motion${motion}`);
    const airborne = whole.bottom > 15;
    const bones = fighter.parts.map((part) =>
        el('bone', { name: part.name, parent: part.parent, at: pair(part.pivot), sprite: spriteName(fighter, part) }),
    );
    const motion = standing ? { idle: pose } : { idle, attack, skill, death };
    return el(
        'Use',
        {
            template: standing ? 'StandingFighter' : fighter.skeletal ? 'SkeletalFighter' : 'AnimatedFighter',
            name,
            ...motion,
            view: isHero && !standing ? 'HeroView' : undefined,
            flip: !isHero,
            light,
            // What stands turns about its feet, and what flies about its middle.
            centre: pair([0, airborne ? centreOf(fighter.trunk)[1] : 0]),
            shadow: `${name}_shadow`,
            head: inWorld([centreOf(fighter.head)[0], Math.max(fighter.head.top, fighter.trunk.top)]),
            mid: inWorld(centreOf(fighter.trunk)),
        },
        bones,
    );
}

const hero = cast.find((fighter) => fighter.motion === 'hero');

export default {
    ...Object.fromEntries(cast.map((fighter) => [fighter.name, model(fighter)])),
    duskwalker_standing: model(hero, `Motion${MOTIONS.hero[0]}`),
    duskwalker_running: model(hero, 'MotionRun'),
};
