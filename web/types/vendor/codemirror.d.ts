// The site's bundle of CodeMirror (site/vendor/codemirror.js) has the exports of its entry.
export * from '../../bundles/codemirror.js';
