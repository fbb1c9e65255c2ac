document.body.style.zoom = '0.5';
document.documentElement.style.zoom = '0.5';
