import { EditorSelection, EditorState, EditorView, history, historyKeymap, keymap, standardKeymap } from './vendor/codemirror.js';
import { keepCaretOnFocus } from './caret-keeping.js';

// Typing that the filter has already passed, put in where it was typed, with the caret after it.
function typeKept(view, from, to, keptText) {
  view.dispatch({
    changes: { from, to, insert: keptText },
    selection: EditorSelection.cursor(from + keptText.length),
    userEvent: 'input.type',
    scrollIntoView: true,
  });
}

// The look of a one-line edit box: the page's font, the box's own padding, no scroll bar.
const oneLineBoxTheme = EditorView.theme({
  '&': { height: '100%' },
  '&.cm-focused': { outline: 'none' },
  '.cm-scroller': { fontFamily: 'inherit', lineHeight: 'inherit', overflowX: 'auto', overflowY: 'hidden', scrollbarWidth: 'none' },
  '.cm-content': { padding: '0', caretColor: 'currentColor' },
  '.cm-line': { padding: '0' },
});

// As a browser's one-line box takes a paste, each line break becomes a space. The characters keep
// their places, so the caret and the selection stay where the change left them.
const lineBreaksAsSpaces = EditorState.transactionFilter.of((transaction) => {
  const doc = transaction.newDoc;
  if (doc.lines === 1) {
    return transaction;
  }
  const changes = [];
  for (let line = 1; line < doc.lines; ++line) {
    const end = doc.line(line).to;
    changes.push({ from: end, to: end + 1, insert: ' ' });
  }
  return [transaction, { changes, sequential: true }];
});

// A number box: a one-line edit box that lays out only the part of its text in view, so that a
// paste of megabytes goes in at once. A text input lays out its whole text at every change, in a
// time that grows faster than the text with mixed scripts (a megabyte of it held chromium for
// seconds). Typed characters pass the window's filter; pastes and drops are taken whole.
export class NumberBox {
  // The box is named by its own accessible name, or else by its label's element.
  constructor({ text, accessibleName, labelId, keepsTypedCharacter }) {
    const kept = (typed) => [...typed].filter((character) => keepsTypedCharacter(character.codePointAt(0))).join('');
    this.composed = null;
    const extensions = [
      oneLineBoxTheme,
      history(),
      lineBreaksAsSpaces,
      // Enter, with Shift too, does nothing in a one-line box.
      keymap.of([{ key: 'Enter', run: () => true, shift: () => true }, ...standardKeymap, ...historyKeymap]),
      // Typed text goes in through the editor alone: put into the page by the browser first, a
      // long text (one typed by a program, or dictated) would be laid out whole.
      EditorView.domEventHandlers({
        beforeinput(event, view) {
          if (event.inputType !== 'insertText' || event.isComposing || event.data === null) {
            return false;
          }
          event.preventDefault();
          // The browser types into its own selection, which the editor may not have read yet
          // when it was made just before.
          const selection = document.getSelection();
          let { from, to } = view.state.selection.main;
          if (selection.rangeCount > 0 && view.contentDOM.contains(selection.anchorNode) && view.contentDOM.contains(selection.focusNode)) {
            const anchor = view.posAtDOM(selection.anchorNode, selection.anchorOffset);
            const head = view.posAtDOM(selection.focusNode, selection.focusOffset);
            [from, to] = [Math.min(anchor, head), Math.max(anchor, head)];
          }
          typeKept(view, from, to, kept(event.data));
          return true;
        },
      }),
      // What the browser still puts in itself passes the filter too, but an input method's text
      // cannot be refused while it is composed, so it is taken out after.
      EditorView.inputHandler.of((view, from, to, typed) => {
        if (view.composing) {
          return false;
        }
        const keptText = kept(typed);
        if (keptText === typed) {
          return false;
        }
        typeKept(view, from, to, keptText);
        return true;
      }),
      EditorView.contentAttributes.of({
        ...(accessibleName ? { 'aria-label': accessibleName } : { 'aria-labelledby': labelId }),
        'aria-multiline': 'false',
        inputmode: 'numeric',
        tabindex: '0',
      }),
      EditorView.editorAttributes.of({ class: 'edit-box number-box' }),
    ];
    // The caret starts before the text, as in the window.
    this.view = new EditorView({ state: EditorState.create({ doc: text, extensions }) });
    keepCaretOnFocus(this.view);
    this.view.contentDOM.addEventListener('compositionend', (event) => {
      const composed = event.data || '';
      // The editor takes the composed text in after this event.
      setTimeout(() => {
        const keptText = kept(composed);
        const end = this.view.state.selection.main.head;
        if (keptText !== composed && this.view.state.sliceDoc(end - composed.length, end) === composed) {
          this.view.dispatch({
            changes: { from: end - composed.length, to: end, insert: keptText },
            selection: EditorSelection.cursor(end - composed.length + keptText.length),
          });
        }
      });
    });
  }

  // The element that takes the box's place on the page.
  get element() {
    return this.view.dom;
  }

  // The element that takes the focus and the keys.
  get focusTarget() {
    return this.view.contentDOM;
  }

  get value() {
    return this.view.state.doc.toString();
  }
}
