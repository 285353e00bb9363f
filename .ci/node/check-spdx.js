// Fails unless every argument is a valid SPDX licence expression (spdx.js).
//   node check-spdx.js EXPRESSION...
'use strict'
const { licenceFault } = require('./spdx')

let failed = 0
for (const expression of new Set(process.argv.slice(2))) {
  const fault = licenceFault(expression)
  if (fault === null) {
    console.log(`valid: ${expression}`)
  } else {
    console.error(`not a valid SPDX expression: ${expression}: ${fault}`)
    failed = 1
  }
}
process.exitCode = failed
