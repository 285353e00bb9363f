// The one licence-expression check of check-spdx.js and check-sbom.js: an
// expression is valid when SPDX's parser reads it and none of its licences
// and exceptions is deprecated on SPDX's list.
'use strict'
const parse = require('spdx-expression-parse')
const deprecated = new Set(require('spdx-license-ids/deprecated'))

// The licences and exceptions of a parsed expression.
function names (node) {
  if (node.conjunction) return [...names(node.left), ...names(node.right)]
  return node.exception ? [node.license, node.exception] : [node.license]
}

// Why EXPRESSION is not a valid SPDX expression, or null when it is.
function licenceFault (expression) {
  let old
  try {
    old = names(parse(expression)).filter(name => deprecated.has(name))
  } catch (error) {
    return error.message
  }
  return old.length > 0 ? `deprecated: ${old.join(', ')}` : null
}

module.exports = { licenceFault }
