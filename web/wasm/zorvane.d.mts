// The simulator page's module (zorvane.mjs, from simulator_bindings.cpp) and its page, both ways:
// SimulatorPage is what the page offers the C++, SimulatorModule what the module exports. The
// page's JavaScript is checked against it by TypeScript, and the names the C++ calls and binds by
// web/tests/boundary.test.mjs, so a name on one side only fails the test command.

// The page's view of the main window, which the window's handlers show through.
export interface SimulatorPage {
  totalPersonTimesText(): string;
  personTimesPerBatchText(): string;
  showTitle(title: string): void;
  showSpentText(spent: string): void;
  appendLog(lines: string): void;
  clearLog(): void;
  // The page shows it once the handler returns.
  showMessageBox(text: string): void;
  showBusy(): void;
  showNormal(): void;
  // The millisecond clock of a page that sets it, as the tests do; without it the draws read
  // Date.now().
  now?(): number;
}

// A control's name in the page, after its role.
export type RoleKey =
  | 'log'
  | 'totalPersonTimesBox'
  | 'personTimesPerBatchBox'
  | 'totalPersonTimesLabel'
  | 'personTimesPerBatchLabel'
  | 'spentLabel'
  | 'buyOnceButton'
  | 'autoBuyButton'
  | 'aboutButton';

export interface TemplateFont {
  // The template's face first, then its substitutes.
  faces: string[];
  pixelHeight: number;
  weight: number;
  italic: boolean;
}

export interface ControlTemplate {
  role: RoleKey;
  kind: 'editBox' | 'label' | 'pushButton';
  left: number;
  top: number;
  width: number;
  height: number;
  tabStop: boolean;
  text: string;
  font: TemplateFont | null;
  // "#rrggbb", or empty for the system face colour.
  textColour: string;
  backgroundColour: string;
  multiLine: boolean;
  // The label beside a number box.
  label: RoleKey | null;
  accessibleName: string;
}

export interface WindowTemplate {
  clientWidth: number;
  clientHeight: number;
  title: string;
  // In creation order.
  controls: ControlTemplate[];
}

export interface KeyPress {
  // KeyboardEvent.key
  key: string;
  control: boolean;
  shift: boolean;
  alt: boolean;
}

export interface KeyFocus {
  claimsEnter: boolean;
  isPushButton: boolean;
}

export type KeyAction = 'passOn' | 'focusNext' | 'focusPrevious' | 'close' | 'swallow';

export interface PageMainWindowWiring {
  created(): void;
  // False when the key is no control's.
  clicked(role: string): boolean;
  delete(): void;
}

export interface SimulatorModule {
  PageMainWindowWiring: new (page: SimulatorPage) => PageMainWindowWiring;
  windowTemplate(): WindowTemplate;
  programTexts(): { infoBoxTitle: string };
  keepsTypedCharacter(codePoint: number): boolean;
  windowKeyAction(press: KeyPress, focus: KeyFocus): KeyAction;
}

export default function createZorvaneModule(options?: { wasmBinary?: Uint8Array }): Promise<SimulatorModule>;
