window.$BRIDGE.call('ua=' + navigator.userAgent);
