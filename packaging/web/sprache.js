'use strict';
// The decimal separator of the browser's language, asked by the page in
// this worker: the first call of Intl takes some 20 ms on a desktop and four
// times that on a slow phone, a task that would hold up the page's own
// thread. WebKitGTK names the POSIX locale "C", which is no language tag:
// there, as under any unknown tag, the point.
let trenner = '.';
try {
  trenner = new Intl.NumberFormat(navigator.language).formatToParts(0.5)
    .find((teil) => teil.type === 'decimal')?.value ?? '.';
} catch {
  // RangeError: no language tag.
}
postMessage(trenner);
