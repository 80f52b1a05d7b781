// uPlot reaches the odds page as a classic script, which sets a global.
import type uPlotClass from 'uplot';

declare global {
  var uPlot: typeof uPlotClass;
}
