// The drawing library. Everything takes and returns SVG text; x runs right and y down, in pixels.
export * from './palette.mjs';
export * from './random.mjs';
export * from './svg.mjs';
export * from './filters.mjs';
export * from './icons.mjs';
export * from './light.mjs';
export * from './landscape.mjs';
export * from './frames.mjs';
export * from './emblems.mjs';
