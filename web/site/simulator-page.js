import createZorvaneModule from './zorvane.mjs';
import { LogBox } from './log-box.js';
import { NumberBox } from './number-box.js';
import { PageView } from './page-view.js';
import { PaintedLabel } from './painted-label.js';
import { readableTextColour } from './readable-colour.js';
import { keepSiteUpToDate } from './site-update.js';

// A control's element id, from its role key: autoBuyButton is auto-buy-button.
const elementIdOf = (role) => role.replace(/[A-Z]/g, (letter) => `-${letter.toLowerCase()}`);

// After the template's own faces, the Chinese fonts a system may have.
const chineseFallbackFaces = [
  'WenQuanYi Micro Hei',
  'Noto Sans CJK SC',
  'Source Han Sans SC',
  'PingFang SC',
  'Hiragino Sans GB',
  'AR PL UMing CN',
  'Noto Serif CJK SC',
];

const userInputEvents = [
  'keydown', 'keypress', 'keyup', 'beforeinput', 'paste', 'cut', 'drop', 'mousedown', 'mouseup',
  'click', 'dblclick', 'auxclick', 'contextmenu', 'pointerdown', 'pointerup', 'touchstart', 'touchend',
];

// The system face colour of the style sheet.
const faceColour = '#f0f0f0';

function fontFamilyOf(faces) {
  return [...faces, ...chineseFallbackFaces]
    .map((face) => `"${face}"`)
    .concat('sans-serif')
    .join(', ');
}

// The template's place and size go to the style sheet, which keeps them in the window and lays
// the controls out for the hand on a screen narrower than the window.
function placeControl(element, control) {
  element.dataset.role = control.role;
  for (const [name, value] of [
    ['--left', control.left],
    ['--top', control.top],
    ['--width', control.width],
    ['--height', control.height],
  ]) {
    element.style.setProperty(name, `${value}px`);
  }
  if (control.font) {
    element.style.fontFamily = fontFamilyOf(control.font.faces);
    element.style.setProperty('--font-size', `${control.font.pixelHeight}px`);
    element.style.fontWeight = control.font.weight;
  }
  if (control.textColour) {
    element.style.color = readableTextColour(control.textColour, control.backgroundColour || faceColour);
  }
  if (control.backgroundColour) {
    element.style.backgroundColor = control.backgroundColour;
  }
}

function buildWindow(client, windowTemplate, keepsTypedCharacter) {
  client.style.setProperty('--width', `${windowTemplate.clientWidth}px`);
  client.style.setProperty('--height', `${windowTemplate.clientHeight}px`);
  // Each control's element that takes the focus, and each number box, by role key.
  const elements = {};
  const numberBoxes = {};
  let paintedLabel = null;
  let logBox = null;
  const labelled = new Map(
    windowTemplate.controls.filter((control) => control.label).map((control) => [control.label, control.role]),
  );
  for (const control of windowTemplate.controls) {
    let element;
    let focusTarget = null;
    if (control.kind === 'editBox' && control.multiLine) {
      logBox = new LogBox({ text: control.text, accessibleName: control.accessibleName });
      element = logBox.element;
      element.id = 'log-box';
      focusTarget = logBox.focusTarget;
    } else if (control.kind === 'editBox') {
      numberBoxes[control.role] = new NumberBox({
        text: control.text,
        accessibleName: control.accessibleName,
        labelId: control.label && elementIdOf(control.label),
        keepsTypedCharacter,
      });
      element = numberBoxes[control.role].element;
      focusTarget = numberBoxes[control.role].focusTarget;
    } else if (control.kind === 'pushButton') {
      element = document.createElement('button');
      element.type = 'button';
      element.textContent = control.text;
    } else if (labelled.has(control.role)) {
      element = document.createElement('label');
      element.className = 'label';
      element.textContent = control.text;
      // The number box is the editor's element, which a label's for cannot name.
      element.addEventListener('click', () => elements[labelled.get(control.role)].focus());
    } else {
      element = document.createElement('div');
      element.className = 'label painted-label';
      paintedLabel = new PaintedLabel(element, {
        width: control.width,
        height: control.height,
        fontFamily: fontFamilyOf(control.font ? control.font.faces : []),
        font: control.font || { pixelHeight: 12, weight: 400 },
        textColour: control.textColour,
      });
      paintedLabel.show(control.text);
    }
    placeControl(element, control);
    focusTarget ??= element;
    focusTarget.id = elementIdOf(control.role);
    if (!control.tabStop) {
      focusTarget.tabIndex = -1;
    }
    client.append(element);
    elements[control.role] = focusTarget;
  }
  return { elements, numberBoxes, paintedLabel, logBox };
}

// The window keeps its template's size where it fits the screen's width; on a narrower screen (a
// phone held upright) the same controls are laid out for the hand by the style sheet.
function fitToScreen(windowElement, paintedLabel) {
  const room = document.documentElement.clientWidth - 16;
  document.documentElement.classList.toggle('phone-layout', room < windowElement.dataset.templateWidth);
  paintedLabel.paint();
}

function showInfoBox(dialog, title, text) {
  dialog.querySelector('#info-box-title').textContent = title;
  dialog.querySelector('#info-box-text').textContent = text;
  // A message box may go up before the close event of the one before it, which then must not end
  // it.
  return new Promise((resolve) => {
    const closed = () => {
      if (!dialog.open) {
        dialog.removeEventListener('close', closed);
        resolve();
      }
    };
    dialog.addEventListener('close', closed);
    dialog.showModal();
  });
}

async function start() {
  const module = await createZorvaneModule();
  const windowTemplate = module.windowTemplate();
  const texts = module.programTexts();
  const client = document.getElementById('client');
  const windowElement = document.getElementById('window');
  const dialog = /** @type {HTMLDialogElement} */ (document.getElementById('info-box'));
  const { elements, numberBoxes, paintedLabel, logBox } = buildWindow(client, windowTemplate, module.keepsTypedCharacter);
  const titleLine = document.getElementById('title-line');
  const view = new PageView({
    titleLine,
    totalPersonTimesBox: numberBoxes.totalPersonTimesBox,
    personTimesPerBatchBox: numberBoxes.personTimesPerBatchBox,
    log: logBox,
    spentLabel: paintedLabel,
  });
  view.showTitle(windowTemplate.title);

  const mainWindow = new module.PageMainWindowWiring(view);
  // The user's input that the browser held while a handler ran is dropped when it arrives, as
  // the window drops what was queued while it was held.
  let heldUntil = 0;
  for (const type of userInputEvents) {
    window.addEventListener(
      type,
      (event) => {
        if (event.timeStamp < heldUntil) {
          event.preventDefault();
          event.stopImmediatePropagation();
        }
      },
      { capture: true },
    );
  }

  const tabOrder = windowTemplate.controls.filter((control) => control.tabStop).map((control) => elements[control.role]);
  const afterHandler = async () => {
    heldUntil = performance.now();
    const messageBoxes = view.takeWaitingMessageBoxes();
    if (messageBoxes.length === 0) {
      return;
    }
    const focused = /** @type {HTMLElement} */ (document.activeElement);
    for (const text of messageBoxes) {
      await showInfoBox(dialog, texts.infoBoxTitle, text);
    }
    // The dialog hands the focus back to the control that had it, but chromium leaves a text box
    // so handed back deaf to typing until it is focused anew. The close event comes a task after
    // the message box went down, so focus the user has moved since is left where it is.
    if (document.activeElement === focused && tabOrder.includes(focused)) {
      focused.blur();
      focused.focus();
    }
  };

  for (const control of windowTemplate.controls) {
    if (control.kind === 'pushButton') {
      elements[control.role].addEventListener('click', () => {
        // A message box is modal; a click made from a script can still reach a button behind it. The
        // dialog's own state is asked, not its close event, which comes a task after a click
        // on 确定 and would drop a click made at once after it.
        if (dialog.open) {
          return;
        }
        mainWindow.clicked(control.role);
        afterHandler();
      });
    }
  }

  // Moving into a number box keeps its caret and selection as they were, as the window's do. Past
  // either end of the window's order the focus leaves for the page's own controls (the line of a
  // new version, the link to the odds page), and past them comes back round.
  const pageControls = () => [...document.querySelectorAll('.site-update:not([hidden]) button, #other-page-link')];
  const moveFocus = (from, step) => {
    const round = [...tabOrder, ...pageControls()];
    round[(round.indexOf(from) + step + round.length) % round.length].focus();
  };
  document.addEventListener('keydown', (event) => {
    const target = /** @type {HTMLElement} */ (event.target);
    if (event.key === 'Tab' && !event.ctrlKey && !event.altKey && pageControls().includes(target)) {
      event.preventDefault();
      moveFocus(target, event.shiftKey ? -1 : 1);
    }
  });
  // A message box has one control, 确定, which Tab leaves where it is.
  dialog.addEventListener('keydown', (event) => {
    if (event.key === 'Tab') {
      event.preventDefault();
    }
  });
  client.addEventListener('keydown', (event) => {
    const focused = document.activeElement;
    if (!tabOrder.includes(focused)) {
      return;
    }
    const action = module.windowKeyAction(
      { key: event.key, control: event.ctrlKey, shift: event.shiftKey, alt: event.altKey },
      { claimsEnter: focused === logBox.focusTarget, isPushButton: focused instanceof HTMLButtonElement },
    );
    if (action === 'passOn') {
      return;
    }
    // A page cannot close its browser tab, so the key that closes the window does nothing here.
    event.preventDefault();
    if (action === 'focusNext' || action === 'focusPrevious') {
      moveFocus(focused, action === 'focusNext' ? 1 : -1);
    }
  });

  // The window's outer width: its client's and its border.
  windowElement.dataset.templateWidth = String(windowTemplate.clientWidth + windowElement.offsetWidth - client.clientWidth);
  const fit = () => fitToScreen(windowElement, paintedLabel);
  window.addEventListener('resize', fit);
  mainWindow.created();
  client.removeAttribute('aria-busy');
  document.getElementById('loading').hidden = true;
  fit();
  elements.log.focus();
  document.documentElement.dataset.ready = 'true';
}

keepSiteUpToDate(document.getElementById('site-update'));
start();
