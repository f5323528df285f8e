export * from './mimic.mjs';
export * from './sentinel.mjs';
export * from './night_stalker.mjs';
export * from './drowned.mjs';
