import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';
import { fileURLToPath } from 'node:url';

import ts from 'typescript';

const web = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..');

// Each module's declaration, the target that builds it, and the interfaces there of what its page
// offers the C++ and of what it exports.
const modules = [
  { declaration: 'wasm/zorvane.d.mts', target: 'zorvane_page', page: 'SimulatorPage', exports: 'SimulatorModule' },
  { declaration: 'wasm/zorvane-odds.d.mts', target: 'zorvane_odds_page', page: 'OddsPage', exports: 'OddsModule' },
];

// Embind gives every bound class's objects this, beside the functions bound.
const embindMembers = ['delete'];

const sorted = (names) => [...new Set(names)].sort();

function declaredInterfaces(file) {
  const source = ts.createSourceFile(file, readFileSync(file, 'utf8'), ts.ScriptTarget.Latest);
  const interfaces = new Map();
  for (const statement of source.statements) {
    if (ts.isInterfaceDeclaration(statement)) {
      interfaces.set(statement.name.text, statement.members.map((member) => member.name.getText(source)));
    }
  }
  return interfaces;
}

// The module's C++: the target's sources and the headers of web/wasm/ they include.
function moduleCpp(target) {
  const lists = readFileSync(path.join(web, 'CMakeLists.txt'), 'utf8');
  const [, sources] = lists.match(new RegExp(`add_executable\\(${target}\\s([^)]*)\\)`));
  const files = new Set(sources.split(/\s+/).filter(Boolean).map((file) => path.join(web, file)));
  for (const file of files) {
    for (const [, header] of readFileSync(file, 'utf8').matchAll(/#include "web\/(wasm\/[^"]+)"/g)) {
      files.add(path.join(web, header));
    }
  }
  return [...files].map((file) => readFileSync(file, 'utf8')).join('\n');
}

// What the C++ calls on the page object (page or page_), and what EMSCRIPTEN_BINDINGS binds: the
// functions and constants, the classes and each class's functions.
function boundaryOfCpp(cpp) {
  const calledOnPage = [...cpp.matchAll(/\bpage_?\s*\.\s*call<[^(]*>\(\s*"(\w+)"/g)].map(([, name]) => name);
  const bindings = cpp.slice(cpp.indexOf('EMSCRIPTEN_BINDINGS'));
  const functions = [...bindings.matchAll(/emscripten::(?:function|constant)\("(\w+)"/g)].map(([, name]) => name);
  const classes = new Map(
    [...bindings.matchAll(/class_<[^>]*>\("(\w+)"\)([^;]*);/g)].map(([, name, body]) => [
      name,
      [...body.matchAll(/\.function\("(\w+)"/g)].map(([, method]) => method),
    ]),
  );
  return { calledOnPage, exported: [...functions, ...classes.keys()], classes };
}

for (const { declaration, target, page, exports } of modules) {
  test(`${declaration} declares every name ${target}'s C++ calls on the page and exports, and no other`, () => {
    const declared = declaredInterfaces(path.join(web, declaration));
    const cpp = boundaryOfCpp(moduleCpp(target));
    assert.deepEqual(sorted(declared.get(page)), sorted(cpp.calledOnPage), `${page} against the calls on the page`);
    assert.deepEqual(sorted(declared.get(exports)), sorted(cpp.exported), `${exports} against EMSCRIPTEN_BINDINGS`);
    for (const [name, methods] of cpp.classes) {
      assert.ok(declared.has(name), `${name} is declared`);
      assert.deepEqual(sorted(declared.get(name)), sorted([...methods, ...embindMembers]), `${name}'s functions`);
    }
  });
}
