// The parts of CodeMirror that the log uses, bundled by tools/build-web.sh into one module of the
// site (site/vendor/codemirror.js), so that the page loads one file and no package it leaves out.
export { EditorSelection, EditorState, Transaction } from '@codemirror/state';
export { EditorView, keymap } from '@codemirror/view';
export { history, historyKeymap, insertNewline, standardKeymap } from '@codemirror/commands';
