// Floats a close button over the page, and puts it back whenever the page removes it.
(function () {
  const id = 'skidline-close';

  function ensureButton() {
    if (document.getElementById(id)) return;
    const button = document.createElement('button');
    button.id = id;
    button.setAttribute('aria-label', 'Close');
    button.textContent = '×';
    button.type = 'button';
    button.style.cssText = [
      'position:fixed', 'top:15px', 'right:15px', 'width:44px', 'height:44px', 'border:none',
      'border-radius:50%', 'font-size:24px', 'font-weight:700', 'line-height:1', 'cursor:pointer',
      'display:flex', 'align-items:center', 'justify-content:center', 'background:rgba(0,0,0,0.8)',
      'color:#fff', 'box-shadow:0 2px 10px rgba(0,0,0,0.3)', 'backdrop-filter:saturate(120%) blur(2px)',
      'z-index:2147483647', 'pointer-events:auto', 'user-select:none', 'touch-action:manipulation',
    ].join(';');
    button.addEventListener('pointerenter', () => { button.style.background = 'rgba(255,0,0,0.85)'; });
    button.addEventListener('pointerleave', () => { button.style.background = 'rgba(0,0,0,0.8)'; });
    button.addEventListener('click', () => {
      window.skidlineEnsureBridge();
      if (window.$BRIDGE && window.$BRIDGE.call) window.$BRIDGE.call('close');
    });
    (document.documentElement || document.body || document).appendChild(button);
  }

  ensureButton();
  try {
    new MutationObserver(ensureButton).observe(document.documentElement, { childList: true, subtree: true });
  } catch (ignored) {}
  if (!window.skidlineCloseTimer) window.skidlineCloseTimer = setInterval(ensureButton, 2000);
})();
