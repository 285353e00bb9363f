'use strict'
// Checks CycloneDX JSON documents, each named on the command line:
//   node check-sbom.js FILE...
// against CycloneDX's strict JSON schema for the document's specVersion, and
// what the schema leaves open: every licence expression is valid SPDX, as
// check-spdx.js judges it (spdx.js), every bom-ref is unique, and every dependency's ref and dependsOn names a
// component. Exits 1 when any document fails, naming each fault.
const fs = require('fs')
const { Validation } = require('@cyclonedx/cyclonedx-library')
const { licenceFault } = require('./spdx')

async function check (file) {
  const text = fs.readFileSync(file, 'utf8')
  const bom = JSON.parse(text)
  const faults = []
  const version = bom.specVersion
  let schemaErrors
  try {
    schemaErrors = await new Validation.JsonStrictValidator(version).validate(text)
  } catch (error) {
    // The library knows no schema of that version.
    return [`cannot validate specVersion ${JSON.stringify(version)}: ${error.message}`]
  }
  if (schemaErrors !== null) {
    faults.push(`not valid CycloneDX ${version}: ${JSON.stringify(schemaErrors, null, 2)}`)
  }

  // Every component, the subject's and the nested ones included.
  const components = []
  const collect = c => { components.push(c); (c.components || []).forEach(collect) }
  if (bom.metadata && bom.metadata.component) collect(bom.metadata.component)
  ;(bom.components || []).forEach(collect)

  const refs = new Set()
  for (const c of components) {
    const name = c['bom-ref'] || c.name
    if (c['bom-ref'] !== undefined) {
      if (refs.has(c['bom-ref'])) faults.push(`bom-ref ${c['bom-ref']} is used twice`)
      refs.add(c['bom-ref'])
    }
    for (const licence of c.licenses || []) {
      const expression = licence.expression !== undefined
        ? licence.expression
        : licence.license && licence.license.id
      if (expression === undefined) continue
      const fault = licenceFault(expression)
      if (fault !== null) {
        faults.push(`${name}: licence ${JSON.stringify(expression)} is not a valid SPDX expression (${fault})`)
      }
    }
  }
  for (const dependency of bom.dependencies || []) {
    if (!refs.has(dependency.ref)) faults.push(`dependency ref ${dependency.ref} names no component`)
    for (const ref of dependency.dependsOn || []) {
      if (!refs.has(ref)) faults.push(`${dependency.ref} depends on ${ref}, which names no component`)
    }
  }
  return faults
}

async function main (files) {
  if (files.length === 0) {
    console.error('usage: node check-sbom.js FILE...')
    process.exit(2)
  }
  let failed = false
  for (const file of files) {
    const faults = await check(file)
    for (const fault of faults) console.error(`${file}: ${fault}`)
    if (faults.length > 0) failed = true
    else console.log(`${file}: valid`)
  }
  process.exit(failed ? 1 : 0)
}

main(process.argv.slice(2)).catch(error => { console.error(error); process.exit(1) })
