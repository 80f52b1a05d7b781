import {
  EditorSelection,
  EditorState,
  EditorView,
  Transaction,
  history,
  historyKeymap,
  insertNewline,
  keymap,
  standardKeymap,
} from './vendor/codemirror.js';
import { keepCaretOnFocus } from './caret-keeping.js';

// The look of a plain multi-line edit box: the page's font and colours, the box's own padding,
// a scroll bar that is always there and long lines wrapped.
const plainBoxTheme = EditorView.theme({
  '&': { height: '100%' },
  '&.cm-focused': { outline: 'none' },
  '.cm-scroller': { fontFamily: 'inherit', lineHeight: 'normal', overflowX: 'hidden', overflowY: 'scroll' },
  '.cm-content': { padding: '0', caretColor: 'currentColor' },
  '.cm-line': { padding: '0' },
});

// The log: an editable box like a textarea that lays out only the lines in view, so that the tens
// of thousands of lines of a long automatic run go in about as fast as one line. A textarea lays
// out its whole text whenever it changes, which took chromium most of a second for such a run.
export class LogBox {
  constructor({ text, accessibleName }) {
    this.extensions = [
      plainBoxTheme,
      EditorView.lineWrapping,
      history(),
      // Enter breaks the line and nothing more, with Shift too: a plain box copies no indentation.
      keymap.of([{ key: 'Enter', run: insertNewline, shift: insertNewline }, ...standardKeymap, ...historyKeymap]),
      // A tab index of its own tells the browser's assistive technology, and checkers, that the
      // scrolled box holds a control the keyboard reaches.
      EditorView.contentAttributes.of({ 'aria-label': accessibleName, tabindex: '0' }),
      EditorView.editorAttributes.of({ class: 'edit-box' }),
    ];
    this.view = new EditorView({ state: this.stateWith(text) });
    keepCaretOnFocus(this.view);
  }

  stateWith(text) {
    return EditorState.create({ doc: text, extensions: this.extensions });
  }

  // The element that takes the box's place on the page.
  get element() {
    return this.view.dom;
  }

  // The element that takes the focus and the keys.
  get focusTarget() {
    return this.view.contentDOM;
  }

  // As a window's log takes a line: whatever the user selected gives way to the caret at the end,
  // which the box scrolls to. Undo takes back what the user typed, never the lines added.
  append(text) {
    const { state } = this.view;
    const end = state.doc.length;
    const added = state.toText(text);
    this.view.dispatch({
      changes: { from: end, insert: added },
      selection: EditorSelection.cursor(end + added.length),
      scrollIntoView: true,
      annotations: Transaction.addToHistory.of(false),
    });
  }

  // Emptied, the box has nothing left to undo either.
  clear() {
    this.view.setState(this.stateWith(''));
  }
}
