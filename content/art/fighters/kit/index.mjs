export * from './anatomy.mjs';
export * from './bodies.mjs';
export * from './gear.mjs';
export * from './marks.mjs';
export { polar, scatter } from './outline.mjs';
