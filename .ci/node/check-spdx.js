// Fails unless every argument is a valid SPDX licence expression whose
// licences and exceptions are on SPDX's list and not deprecated there.
//   node check-spdx.js EXPRESSION...
'use strict';
const parse = require('spdx-expression-parse');
const deprecated = new Set(require('spdx-license-ids/deprecated'));

// The licences and exceptions of a parsed expression.
function names(node) {
  if (node.conjunction) return [...names(node.left), ...names(node.right)];
  return node.exception ? [node.license, node.exception] : [node.license];
}

let failed = 0;
for (const expression of new Set(process.argv.slice(2))) {
  try {
    const old = names(parse(expression)).filter((name) => deprecated.has(name));
    if (old.length > 0) throw new Error(`deprecated: ${old.join(', ')}`);
    console.log(`valid: ${expression}`);
  } catch (error) {
    console.error(`not a valid SPDX expression: ${expression}: ${error.message}`);
    failed = 1;
  }
}
process.exitCode = failed;
