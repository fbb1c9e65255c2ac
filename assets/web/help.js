const controls = [
  ['Gas', ['↑', 'W']],
  ['Brake', ['↓', 'S']],
  ['Steer', ['←', '→', 'A', 'D']],
  ['Back on the road', ['R']],
  ['Pause', ['P']],
];

for (const [action, keys] of controls) {
  const row = document.getElementById('controls').insertRow();
  row.insertCell().textContent = action;
  row.insertCell().innerHTML = keys.map((key) => `<kbd>${key}</kbd>`).join(' ');
}
