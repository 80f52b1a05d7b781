// A box focused by a key or a script keeps its caret and selection, as a window's edit box does;
// the browser would put the caret at the start of the text it shows. A box focused by a click or
// a touch takes the caret where it was pressed.
export function keepCaretOnFocus(view) {
  let pressed = false;
  view.contentDOM.addEventListener('pointerdown', () => {
    pressed = true;
  });
  // A drag that selects may end outside the box.
  for (const type of ['pointerup', 'pointercancel']) {
    window.addEventListener(
      type,
      () => {
        pressed = false;
      },
      { capture: true },
    );
  }
  view.contentDOM.addEventListener('focus', () => {
    if (!pressed) {
      view.focus();
    }
  });
}
