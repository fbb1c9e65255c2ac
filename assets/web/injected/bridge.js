// Makes sure that the page can send the game a message.
window.skidlineEnsureBridge = function () {
  const hasNativeHandlers = window.webkit && window.webkit.messageHandlers;
  const hasBridge = window.$BRIDGE && typeof window.$BRIDGE.call === 'function';
  if (hasNativeHandlers || hasBridge) return;
  window.$BRIDGE = {
    call(message) {
      try { window.location = '$SCHEME' + message; } catch (ignored) {}
    },
  };
};
try { window.skidlineEnsureBridge(); } catch (ignored) {}
